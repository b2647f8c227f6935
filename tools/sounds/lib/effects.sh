# The one-shot effects: button clicks, table sounds, the clock, the death sting,
# the smoke puff and the five table presses. Each recording NAME is made by a
# function make_NAME OUT; the building blocks come first.

# --- Building blocks ---------------------------------------------------------

# ring OUT SECONDS FREQ... : struck partials at the given frequencies, each one
# quieter and shorter than the one before, dying away within SECONDS.
ring() {
    local out=$1 seconds=$2
    shift 2
    local parts=() i=0 f
    for f in "$@"; do
        local s
        s=$(awk -v s="$seconds" -v i="$i" 'BEGIN { printf "%.4f", s / (1 + 0.6 * i) }')
        gen "$out.p$i.wav" synth "$s" sine "$f" synth exp amod \
            "$(awk -v s="$s" 'BEGIN { printf "%.4f", 1 / s }')" 0 0 0 28
        parts+=("$(awk -v i="$i" 'BEGIN { printf "%.3f", 0.45 / (1 + i) }')" "$out.p$i.wav")
        i=$((i + 1))
    done
    blend "$out" "${parts[@]}"
    rm -f "$out".p*.wav
}

# overtones FREQ RATIO...: FREQ times each RATIO, the partials above a fundamental.
overtones() {
    local freq=$1
    shift
    awk -v f="$freq" 'BEGIN { for (i = 1; i < ARGC; i++) print f * ARGV[i] }' "$@"
}

# tick OUT SECONDS BAND: a short burst of band-limited noise (the contact of a hit).
tick() {
    gen "$1" synth "$2" whitenoise gain -6 sinc "$3" fade t 0 -0 "$2" gain -n -1
}

# knock OUT SECONDS FREQ: a hit on wood: a low body that dies fast and a dry tick.
knock() {
    local out=$1 seconds=$2 freq=$3
    local partials=()
    mapfile -t partials < <(overtones "$freq" 2.31 3.93)
    ring "$out.body.wav" "$seconds" "$freq" "${partials[@]}"
    tick "$out.tick.wav" 0.012 800-5000
    mixv "$out.mix.wav" 0.75 "$out.body.wav" 0.45 "$out.tick.wav"
    fx "$out.mix.wav" "$out" lowpass 4000 gain -n -1
    rm -f "$out.body.wav" "$out.tick.wav" "$out.mix.wav"
}

# clank OUT SECONDS FREQ: a hit on metal: inharmonic partials that ring on.
clank() {
    local out=$1 seconds=$2 freq=$3
    local partials=()
    mapfile -t partials < <(overtones "$freq" 2.76 5.40 8.93)
    ring "$out.body.wav" "$seconds" "$freq" "${partials[@]}"
    tick "$out.tick.wav" 0.008 2000-8000
    mixv "$out" 0.7 "$out.body.wav" 0.5 "$out.tick.wav"
    rm -f "$out.body.wav" "$out.tick.wav"
}

# layer OUT IN@SECONDS...: the inputs mixed, each starting at its time.
layer() {
    local out=$1 part i=0 parts=() volume
    shift
    volume=$(awk -v n="$#" 'BEGIN { printf "%.4f", 1 / n }')
    for part in "$@"; do
        fx "${part%@*}" "$out.at$i.wav" pad "${part##*@}" 0
        parts+=("$volume" "$out.at$i.wav")
        i=$((i + 1))
    done
    blend "$out" "${parts[@]}"
    rm -f "$out".at*.wav
}

# deliver IN OUT: the finished one-shot with a dry room, a clean tail and the
# common peak level.
deliver() {
    fx "$1" "$WORK/delivered.wav" "${TIDY_ENDS[@]}"
    finish "$WORK/delivered.wav" "$2"
}

# --- Buttons -----------------------------------------------------------------

make_btnWoodenSound() {
    knock "$WORK/k.wav" 0.09 610
    deliver "$WORK/k.wav" "$1"
}

# A plastic toggle: click and clack.
make_btnSettingsSound() {
    knock "$WORK/a.wav" 0.035 1850
    knock "$WORK/b.wav" 0.04 1420
    layer "$WORK/t.wav" "$WORK/a.wav@0" "$WORK/b.wav@0.055"
    deliver "$WORK/t.wav" "$1"
}

make_btnMetalicSound() {
    clank "$WORK/c.wav" 0.45 780
    deliver "$WORK/c.wav" "$1"
}

# A rotary selector: a ratchet of three ticks that falls into its notch.
make_btnSelectorSound() {
    tick "$WORK/t.wav" 0.018 2500-7000
    clank "$WORK/c.wav" 0.22 1150
    layer "$WORK/s.wav" "$WORK/t.wav@0" "$WORK/t.wav@0.04" "$WORK/t.wav@0.08" "$WORK/c.wav@0.12"
    deliver "$WORK/s.wav" "$1"
}

# A heavy lever: a short creak of the hinge, then the clunk of the stop.
make_btnLeverSound() {
    gen "$WORK/creak.wav" synth 0.22 sawtooth 170:260 gain -6 sinc 400-2600 tremolo 38 70 \
        fade t 0.005 -0 0.04 gain -n -1
    knock "$WORK/thud.wav" 0.16 140
    clank "$WORK/clunk.wav" 0.2 520
    layer "$WORK/l.wav" "$WORK/creak.wav@0" "$WORK/thud.wav@0.2" "$WORK/clunk.wav@0.2"
    deliver "$WORK/l.wav" "$1"
}

# --- Tables, clock, death, smoke ---------------------------------------------

# A table sliding past: a band of noise sweeping up and back down.
make_tableChangeSound() {
    gen "$WORK/low.wav" synth 0.5 whitenoise gain -6 lowpass 260 lowpass 260 gain -n -3
    fx "$WORK/low.wav" "$WORK/swept.wav" synth 0.5 sine amod 500/2600 highpass 450 \
        flanger 0 3 0 70 1.6 sine fade q 0.06 -0 0.3 gain -n -1
    deliver "$WORK/swept.wav" "$1"
}

# A pleasant confirmation: two plucked notes a fifth apart over a soft bell.
make_tableSelectedSound() {
    gen_at 44100 "$WORK/n1.wav" synth 0.45 pluck D5 0 0 20 gain -n -1
    gen_at 44100 "$WORK/n2.wav" synth 0.6 pluck A5 0 0 25 gain -n -1
    ring "$WORK/bell.wav" 0.6 1760 3520
    layer "$WORK/c.wav" "$WORK/n1.wav@0" "$WORK/n2.wav@0.09" "$WORK/bell.wav@0.09"
    deliver "$WORK/c.wav" "$1"
}

# Two seconds of a clock: tic and tac, four of each.
make_ticTacSound() {
    knock "$WORK/tic.wav" 0.03 2900
    knock "$WORK/tac.wav" 0.035 2050
    local parts=() i
    for i in 0 1 2 3; do
        parts+=("$WORK/tic.wav@$(awk -v i="$i" 'BEGIN { print i * 0.5 }')")
        parts+=("$WORK/tac.wav@$(awk -v i="$i" 'BEGIN { print i * 0.5 + 0.25 }')")
    done
    layer "$WORK/clock.wav" "${parts[@]}"
    fx "$WORK/clock.wav" "$WORK/room.wav" gain -n -6 pad 0 0.2 reverb 15 60 20 100 0 -6 trim 0 2
    deliver "$WORK/room.wav" "$1"
}

# The death sting: a timpani boom under a diminished brass stab that wilts.
make_deadSound() {
    local notes=(A2 C3 D#3 F#3 A3) parts=() n
    for n in "${notes[@]}"; do
        gen "$WORK/$n.wav" synth 1.5 sawtooth "$n" gain -6 lowpass 1400 \
            bend 0.45,-120,0.9 tremolo 6 25 fade t 0.01 -0 0.9 gain -n -1
        parts+=("$WORK/$n.wav@0.02")
    done
    gen "$WORK/boom.wav" synth 0.9 sine 95-48 synth exp amod 1.1 0 0 0 25 gain -n -1
    parts+=("$WORK/boom.wav@0")
    layer "$WORK/stab.wav" "${parts[@]}"
    fx "$WORK/stab.wav" "$WORK/room.wav" "${DUNGEON_REVERB[@]}"
    deliver "$WORK/room.wav" "$1"
}

# A puff of gas: a hiss that starts at once and thins out.
make_effectsSmokeSound() {
    gen "$WORK/hiss.wav" synth 0.55 whitenoise gain -6 highpass 2200 lowpass 9000 \
        fade q 0.015 -0 0.45 gain -n -1
    deliver "$WORK/hiss.wav" "$1"
}

# --- Table presses: five knocks on the wooden menu boards --------------------

make_tablePressSound1() {
    knock "$WORK/k.wav" 0.12 190
    deliver "$WORK/k.wav" "$1"
}

make_tablePressSound2() {
    knock "$WORK/k.wav" 0.18 240
    deliver "$WORK/k.wav" "$1"
}

make_tablePressSound3() {
    knock "$WORK/a.wav" 0.1 165
    knock "$WORK/b.wav" 0.12 175
    layer "$WORK/k.wav" "$WORK/a.wav@0" "$WORK/b.wav@0.09"
    deliver "$WORK/k.wav" "$1"
}

make_tablePressSound4() {
    knock "$WORK/k.wav" 0.08 310
    deliver "$WORK/k.wav" "$1"
}

make_tablePressSound5() {
    knock "$WORK/a.wav" 0.09 215
    knock "$WORK/b.wav" 0.14 205
    layer "$WORK/k.wav" "$WORK/a.wav@0" "$WORK/b.wav@0.07"
    deliver "$WORK/k.wav" "$1"
}
