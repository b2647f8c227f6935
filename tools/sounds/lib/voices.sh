# The prisoners' voices: talk, yells, choking and electric screams. Sourced by
# render-one after common.sh; DATA is the folder of tables, WORK a scratch folder.

readonly VOICE_NAME_PATTERN='^(Boss|Boy|Girl|Mother|Teacher)(Calm|Angry|Fire|Smoke|Thunder)[0-9][0-9]$'

# Dynamics of the spoken takes: calm talk is lightly levelled, angry talk and the
# screams are pressed harder so that they cut through the machines.
readonly CALM_DYNAMICS=(gain -n -20 highpass 80 compand 0.01,0.2 -70,-70,-40,-28,-20,-14,0,-8 0 -90 0)
readonly LOUD_DYNAMICS=(gain -n -20 highpass 100 compand 0.005,0.12 -70,-70,-40,-22,-20,-10,0,-5 0 -90 0)

# Angry talk: higher, faster and louder than the prisoner's calm voice.
readonly ANGRY_PITCH_UP=8
readonly ANGRY_SPEED_PERCENT=112

# Cries are lifted above the prisoner's speaking pitch (cents), yells more than the
# trembling electric screams, and wail: a slow vibrato (rate in Hz, width in cents).
readonly YELL_LIFT_CENTS=500
readonly THUNDER_LIFT_CENTS=300
readonly WAIL_RATE=5.5
readonly WAIL_CENTS=70

# espeak-ng amplitudes (0-200) of talk and of cries.
readonly TALK_AMPLITUDE=100
readonly ANGRY_AMPLITUDE=170
readonly CRY_AMPLITUDE=180
readonly CHOKE_AMPLITUDE=150
readonly CHOKE_SPEED=220

# speak OUT VOICE PITCH SPEED AMPLITUDE TEXT: espeak-ng says TEXT (given on its
# standard input, never on the command line), without its ends of silence.
speak() {
    local out=$1 voice=$2 pitch=$3 speed=$4 amplitude=$5 text=$6
    local raw="$out.espeak.wav"
    printf '%s' "$text" |
        espeak-ng --stdin -z -v "$voice" -p "$(clamp_pitch "$pitch")" -s "$speed" \
            -a "$amplitude" -w "$raw"
    fx "$raw" "$out" "${TRIM_ENDS[@]}"
    rm -f "$raw"
}

# clamp_pitch N: N kept within espeak's pitch range 0-99.
clamp_pitch() {
    local p=$1
    ((p < 0)) && p=0
    ((p > 99)) && p=99
    printf '%d' "$p"
}

# contour_bend SECONDS CONTOUR: the bend triples (delay,cents,duration) of a pitch
# curve given as points "position:cents" (position a fraction of SECONDS). The
# curve ends just inside the cry, as bend wants.
contour_bend() {
    awk -v length_s="$1" -v contour="$2" 'BEGIN {
        length_s *= 0.97
        n = split(contour, points, " ")
        pos = 0; cents = 0
        for (i = 1; i <= n; i++) {
            if (points[i] !~ /^[0-9.]+:[+-]?[0-9]+$/) { print "bad contour point " points[i] > "/dev/stderr"; exit 1 }
            split(points[i], pc, ":")
            to_pos = pc[1] + 0; to_cents = pc[2] + 0
            if (to_pos <= pos || to_pos > 1) { print "contour positions must rise within 0-1" > "/dev/stderr"; exit 1 }
            printf "%s0,%d,%.4f", (i > 1 ? " " : ""), to_cents - cents, (to_pos - pos) * length_s
            pos = to_pos; cents = to_cents
        }
    }'
}

# vibrato_bend SECONDS RATE CENTS: bend triples that wobble the pitch by +-CENTS/2
# at RATE Hz for SECONDS.
vibrato_bend() {
    awk -v length_s="$1" -v rate="$2" -v width="$3" 'BEGIN {
        length_s *= 0.97
        half = 0.5 / rate
        printf "0,%d,%.4f", width / 2, half / 2
        t = half / 2; sign = -1
        while (t + half < length_s) {
            printf " 0,%d,%.4f", sign * width, half
            t += half; sign = -sign
        }
    }'
}

# need_timbre WHAT EFFECTS: fail unless EFFECTS are bass, treble and equalizer
# effects with plain numbers, the only ones a prisoner's timbre may use.
need_timbre() {
    local token
    for token in $2; do
        [[ "$token" =~ ^(bass|treble|equalizer|[+-]?[0-9]+(\.[0-9]+)?[qk]?)$ ]] || {
            printf '%s has an effect that is not an equaliser: "%s"\n' "$1" "$token" >&2
            return 1
        }
    done
}

# voice_render NAME OUT: makes the voice recording NAME into OUT.
voice_render() {
    local name=$1 out=$2
    [[ "$name" =~ $VOICE_NAME_PATTERN ]] || {
        printf 'not a voice recording: %s\n' "$name" >&2
        return 1
    }
    local prisoner=${BASH_REMATCH[1]} take=${BASH_REMATCH[2]}
    local voice pitch speed timbre_row character timbre=()
    read_row "$DATA/prisoners.table" "$prisoner" voice pitch speed timbre_row character
    need_int "pitch of $prisoner" "$pitch"
    need_int "speed of $prisoner" "$speed"
    need_timbre "timbre of $prisoner" "$timbre_row"
    read -ra timbre <<<"$timbre_row"
    case $take in
        Calm) render_calm ;;
        Angry) render_angry ;;
        Fire) render_yell ;;
        Smoke) render_choke ;;
        Thunder) render_thunder ;;
    esac
}

# in_the_room IN OUT EFFECT...: IN through EFFECT..., the prisoner's timbre, the
# dungeon's echo and tidy ends, delivered as OUT: the last step of every take.
in_the_room() {
    local in=$1 out=$2
    shift 2
    fx "$in" "$WORK/room.wav" "$@" gain -n -6 "${timbre[@]}" "${DUNGEON_REVERB[@]}" "${TIDY_ENDS[@]}"
    finish "$WORK/room.wav" "$out"
}

# The take renderers use name, out, voice, pitch, speed and timbre of voice_render.

render_calm() {
    local line
    read_row "$DATA/talk.table" "$name" line
    speak "$WORK/said.wav" "$voice" "$pitch" "$speed" "$TALK_AMPLITUDE" "$line"
    in_the_room "$WORK/said.wav" "$out" "${CALM_DYNAMICS[@]}"
}

render_angry() {
    local line
    read_row "$DATA/talk.table" "$name" line
    speak "$WORK/said.wav" "$voice" $((pitch + ANGRY_PITCH_UP)) \
        $((speed * ANGRY_SPEED_PERCENT / 100)) "$ANGRY_AMPLITUDE" "$line"
    in_the_room "$WORK/said.wav" "$out" gain -n -6 overdrive 4 20 "${LOUD_DYNAMICS[@]}"
}

render_yell() {
    local cry pitch_up cry_speed contour grit
    read_row "$DATA/yell.table" "$name" cry pitch_up cry_speed contour grit
    need_int "pitch of $name" "$pitch_up"
    need_int "speed of $name" "$cry_speed"
    need_int "grit of $name" "$grit"
    speak "$WORK/cry.wav" "$voice" $((pitch + pitch_up)) "$cry_speed" "$CRY_AMPLITUDE" "$cry"
    local seconds triples bend=() wail=() drive=()
    seconds=$(duration "$WORK/cry.wav")
    triples=$(contour_bend "$seconds" "$contour")
    read -ra bend <<<"$triples"
    triples=$(vibrato_bend "$seconds" "$WAIL_RATE" "$WAIL_CENTS")
    read -ra wail <<<"$triples"
    ((grit > 0)) && drive=(overdrive "$grit" 25)
    in_the_room "$WORK/cry.wav" "$out" gain -n -8 pitch "$YELL_LIFT_CENTS" bend -f 50 "${bend[@]}" \
        bend -f 50 "${wail[@]}" "${drive[@]}" "${LOUD_DYNAMICS[@]}"
}

render_choke() {
    local steps pitch_up pace
    read_row "$DATA/choke.table" "$name" steps pitch_up pace
    need_int "pitch of $name" "$pitch_up"
    need_number "pace of $name" "$pace"
    local step_list=() parts=() i
    read -ra step_list <<<"$steps"
    for i in "${!step_list[@]}"; do
        choke_step "${step_list[$i]}" $((pitch + pitch_up)) "$WORK/step$i.wav"
        parts+=("$WORK/step$i.wav")
    done
    join "$WORK/steps.wav" "${parts[@]}"
    in_the_room "$WORK/steps.wav" "$out" tempo -s "$pace" "${LOUD_DYNAMICS[@]}"
}

# choke_step STEP PITCH OUT: one cough, gasp... (choke-steps.table) and its gap.
choke_step() {
    local step=$1 step_pitch=$2 out=$3
    local phonemes voice_level band length envelope noise_level gap
    read_row "$DATA/choke-steps.table" "$step" phonemes voice_level band length envelope \
        noise_level gap
    need_number "length of step $step" "$length"
    need_number "gap of step $step" "$gap"
    speak "$out.voice.wav" "$voice" "$step_pitch" "$CHOKE_SPEED" "$CHOKE_AMPLITUDE" "$phonemes"
    local shape
    case $envelope in
        burst) shape=(synth exp amod "$(awk -v l="$length" 'BEGIN { printf "%.4f", 1 / l }')" 0 0 0 22) ;;
        breath) shape=(fade q "$(awk -v l="$length" 'BEGIN { printf "%.4f", l * 0.7 }')" -0 \
            "$(awk -v l="$length" 'BEGIN { printf "%.4f", l * 0.3 }')") ;;
        *)
            printf 'unknown envelope "%s" of step %s\n' "$envelope" "$step" >&2
            return 1
            ;;
    esac
    gen "$out.noise.wav" synth "$length" whitenoise gain -6 sinc "$band" "${shape[@]}" gain -n -1
    mixv "$out.mixed.wav" "$voice_level" "$out.voice.wav" "$noise_level" "$out.noise.wav"
    fx "$out.mixed.wav" "$out" pad 0 "$gap"
    rm -f "$out.voice.wav" "$out.noise.wav" "$out.mixed.wav"
}

render_thunder() {
    local cry pitch_up cry_speed tremolo vibrato buzz
    read_row "$DATA/thunder.table" "$name" cry pitch_up cry_speed tremolo vibrato buzz
    need_int "pitch of $name" "$pitch_up"
    need_int "speed of $name" "$cry_speed"
    need_int "buzz of $name" "$buzz"
    local shake=() wobble=()
    read -ra shake <<<"$tremolo"
    read -ra wobble <<<"$vibrato"
    need_number "tremolo rate of $name" "${shake[0]:-}"
    need_number "tremolo depth of $name" "${shake[1]:-}"
    need_number "vibrato rate of $name" "${wobble[0]:-}"
    need_number "vibrato width of $name" "${wobble[1]:-}"
    speak "$WORK/cry.wav" "$voice" $((pitch + pitch_up)) "$cry_speed" "$CRY_AMPLITUDE" "$cry"
    local seconds triples bend=()
    seconds=$(duration "$WORK/cry.wav")
    triples=$(vibrato_bend "$seconds" "${wobble[0]}" "${wobble[1]}")
    read -ra bend <<<"$triples"
    fx "$WORK/cry.wav" "$WORK/shaken.wav" gain -n -8 pitch "$THUNDER_LIFT_CENTS" bend -f 80 "${bend[@]}"
    gen "$WORK/buzz.wav" synth "$seconds" square "$buzz" synth sawtooth mix $((buzz * 3)) gain -6 \
        lowpass 2400 fade t 0.03 -0 0.08 gain -n -1
    mixv "$WORK/charged.wav" 0.8 "$WORK/shaken.wav" 0.22 "$WORK/buzz.wav"
    in_the_room "$WORK/charged.wav" "$out" gain -n -6 tremolo "${shake[0]}" "${shake[1]}" \
        overdrive 12 30 "${LOUD_DYNAMICS[@]}"
}
