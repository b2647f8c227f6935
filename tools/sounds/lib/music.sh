# The music: data/music.score played by three sox instruments. Every distinct
# note is synthesised once; each track is the concatenation of its notes. The
# score is played twice through the room and the second pass is kept, so the
# echo of the last bars sounds under the first ones and the loop joins seamlessly.

readonly MUSIC_TRACKS=(lead bass drums)
readonly MUSIC_TRACK_VOLUMES=(0.42 0.45 0.3)
readonly MUSIC_ROOM=(gain -n -6 highpass 35 reverb 22 50 45 100 4 -9)

# score_events SCORE: one line "track<TAB>name<TAB>sixteenths" per note or rest,
# in playing order, after the whole form. Fails naming the line of a bad bar.
score_events() {
    awk -v tracks="${MUSIC_TRACKS[*]}" '
        function fail(msg) { printf "music.score:%d: %s\n", NR, msg > "/dev/stderr"; failed = 1; exit 1 }
        BEGIN { ntracks = split(tracks, track_names, " "); for (i = 1; i <= ntracks; i++) known[track_names[i]] = 1 }
        /^[[:space:]]*(#|$)/ { next }
        $1 == "sixteenth" { next }
        $1 == "section" { section = $2; sections[section] = 1; next }
        $1 == "form" { for (i = 2; i <= NF; i++) form[++nform] = $i; next }
        {
            if (section == "") fail("a track line outside a section")
            name = $1; sub(/:$/, "", name)
            if (!(name in known)) fail("unknown track \"" name "\"")
            line = $0; sub(/^[^:]*:/, "", line)
            nbars = split(line, bars, "|")
            count = 0
            for (b = 1; b <= nbars; b++) {
                ntok = split(bars[b], toks, " ")
                total = 0
                for (t = 1; t <= ntok; t++) {
                    if (toks[t] !~ /^([A-G]#?[0-9]|-|k|s|h)\/[0-9]+$/) fail("bad note \"" toks[t] "\"")
                    split(toks[t], nl, "/")
                    events[section, name, ++count] = nl[1] "\t" nl[2]
                    total += nl[2]
                }
                if (total != 16) fail("bar " b " of " name " in " section " lasts " total " sixteenths, not 16")
            }
            counts[section, name] = count
            bar_counts[section, name] = nbars
        }
        END {
            if (failed) exit 1
            if (nform == 0) { print "music.score: no form" > "/dev/stderr"; exit 1 }
            for (f = 1; f <= nform; f++) {
                s = form[f]
                if (!(s in sections)) { print "music.score: the form names an unknown section " s > "/dev/stderr"; exit 1 }
                for (i = 1; i <= ntracks; i++) {
                    if (bar_counts[s, track_names[i]] != bar_counts[s, track_names[1]]) {
                        print "music.score: the tracks of section " s " differ in length" > "/dev/stderr"; exit 1
                    }
                }
            }
            for (i = 1; i <= ntracks; i++) {
                tr = track_names[i]
                for (f = 1; f <= nform; f++)
                    for (e = 1; e <= counts[form[f], tr]; e++) print tr "\t" events[form[f], tr, e]
            }
        }' "$1"
}

# score_sixteenth SCORE: the samples per sixteenth note.
score_sixteenth() {
    awk '$1 == "sixteenth" { print $2; found = 1; exit } END { exit found ? 0 : 1 }' "$1"
}

# music_note OUT TRACK NAME SAMPLES: one note, rest or drum hit of exactly SAMPLES.
music_note() {
    local out=$1 track=$2 note=$3 n=$4
    local fit=(pad 0 "${n}s" trim 0 "${n}s")
    if [ "$note" = - ]; then
        gen "$out" trim 0 "${n}s"
        return
    fi
    case $track in
        lead) gen_at 44100 "$out" synth "$((2 * n))s" pluck "$note" 0 0 8 gain -6 lowpass 4500 \
            rate "$RATE" fade t 0.002 -0 0.02 gain -n -1 "${fit[@]}" ;;
        bass) gen_at 44100 "$out" synth "$((2 * n))s" pluck "$note" 0 0 30 gain -6 lowpass 800 \
            rate "$RATE" fade t 0.002 -0 0.03 gain -n -1 "${fit[@]}" ;;
        drums)
            case $note in
                k) gen "$out" synth 0.16 sine 120-45 synth exp amod 6.25 0 0 0 22 fade t 0.001 gain -n -1 "${fit[@]}" ;;
                s) gen "$out" synth 0.08 whitenoise gain -6 sinc 1500-6000 synth exp amod 12.5 0 0 0 25 \
                    fade t 0.001 gain -n -4 "${fit[@]}" ;;
                h) gen "$out" synth 0.03 whitenoise gain -6 highpass 7000 fade t 0.001 -0 0.03 gain -n -10 \
                    "${fit[@]}" ;;
            esac
            ;;
    esac
}

make_musicSound() {
    local score="$DATA/music.score" sixteenth events
    sixteenth=$(score_sixteenth "$score")
    events=$(score_events "$score")
    mkdir -p "$WORK/notes"
    local -A files=()
    local track note len key
    while IFS=$'\t' read -r track note len; do
        key="$track-${note//#/s}-$len"
        if [ ! -e "$WORK/notes/$key.wav" ]; then
            music_note "$WORK/notes/$key.wav" "$track" "$note" $((len * sixteenth))
        fi
        files[$track]+="$WORK/notes/$key.wav"$'\n'
    done <<<"$events"
    local mix_args=() i
    for i in "${!MUSIC_TRACKS[@]}"; do
        track=${MUSIC_TRACKS[$i]}
        local parts=()
        mapfile -t parts <<<"${files[$track]%$'\n'}"
        # Twice through: the second pass is the one kept.
        join "$WORK/$track.wav" "${parts[@]}" "${parts[@]}"
        mix_args+=("${MUSIC_TRACK_VOLUMES[$i]}" "$WORK/$track.wav")
    done
    mixv "$WORK/band.wav" "${mix_args[@]}"
    local loop_samples=$(($(samples "$WORK/band.wav") / 2))
    fx "$WORK/band.wav" "$WORK/room.wav" "${MUSIC_ROOM[@]}" trim "${loop_samples}s" "${loop_samples}s"
    finish "$WORK/room.wav" "$1"
}
