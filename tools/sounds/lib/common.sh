# Shared settings and helpers of the recording generator. Sourced by the
# renderers; every helper fails (non-zero) when sox fails or reports clipping.

readonly RATE=22050

# Peak level of every finished recording, in dBFS, but for the machine loops: they
# play at full volume under the prisoner's screams, so they are set to a fixed
# loudness (RMS, dBFS) well under that of the screams.
readonly PEAK_DB=-1
readonly LOOP_RMS_DB=-22

# Intermediate files are 32-bit float mono at the final rate.
readonly WORK_FORMAT=(-r "$RATE" -c 1 -e floating-point -b 32)

# Runs sox repeatably (fixed seeds), without dither, and fails when it clips.
sx() {
    local log status=0
    log=$(sox -R -D -V2 "$@" 2>&1 >/dev/null) || status=$?
    if [ "$status" -ne 0 ] || [[ "$log" == *clipped* ]]; then
        printf 'sox %s: %s\n' "$*" "${log//$'\n'/ }" >&2
        return 1
    fi
}

# gen OUT EFFECT...: synthesises OUT from nothing (the effects start with synth).
gen() { gen_at "$RATE" "$@"; }

# gen_at SYNTH_RATE OUT EFFECT...: the same, synthesised at SYNTH_RATE (sox plucks
# strings only at 44.1 kHz and above) and resampled to RATE.
gen_at() {
    local synth_rate=$1 out=$2
    shift 2
    sx -r "$synth_rate" -c 1 -n "${WORK_FORMAT[@]}" "$out" "$@"
}

# fx IN OUT EFFECT...: processes IN into OUT.
fx() {
    local in=$1 out=$2
    shift 2
    sx "$in" "${WORK_FORMAT[@]}" "$out" "$@"
}

# mixv OUT VOLUME IN [VOLUME IN]...: sums the inputs, each scaled by its volume;
# the shorter ones are padded with silence.
mixv() {
    local out=$1
    shift
    local args=()
    while [ $# -gt 0 ]; do
        args+=(-v "$1" "$2")
        shift 2
    done
    if [ ${#args[@]} -eq 2 ]; then
        sx "${args[@]}" "${WORK_FORMAT[@]}" "$out"
    else
        sx -m "${args[@]}" "${WORK_FORMAT[@]}" "$out"
    fi
}

# blend OUT VOLUME IN [VOLUME IN]...: the inputs mixed as by mixv, then brought
# to a peak of -1 dBFS.
blend() {
    local out=$1
    shift
    mixv "$out.sum.wav" "$@"
    fx "$out.sum.wav" "$out" gain -n -1
    rm -f "$out.sum.wav"
}

# join OUT IN...: plays the inputs one after the other.
join() {
    local out=$1
    shift
    sx "$@" "${WORK_FORMAT[@]}" "$out"
}

# finish IN OUT [PEAK_DB]: the delivered form, mono 16-bit PCM at RATE, peaking at
# PEAK_DB (default PEAK_DB).
finish() {
    sx "$1" -r "$RATE" -c 1 -e signed-integer -b 16 "$2" gain -n "${3:-$PEAK_DB}"
}

# Effects that take the silence off both ends of a recording (for spoken takes).
readonly TRIM_ENDS=(silence 1 0.002 -45d reverse silence 1 0.002 -50d reverse)

# The dungeon: a small stone room with a short, bright echo.
readonly DUNGEON_REVERB=(gain -n -6 pad 0 0.35 reverb 28 45 38 100 6 -3)

# Effects that tidy the ends of a one-shot: it starts at once, without a click,
# and ends in a short fade instead of trailing silence.
readonly TIDY_ENDS=(silence 1 0.0005 -42d fade t 0.003 reverse silence 1 0.001 -55d fade t 0.03 reverse)

# duration FILE: length in seconds.
duration() { soxi -D "$1"; }

# samples FILE: length in samples.
samples() { soxi -s "$1"; }

# table_row TABLE KEY: the fields of the row whose first column is KEY, trimmed
# and joined by the unit separator (\037). Tables are '|'-separated; '#' starts a
# comment line. Fails when there is no such row.
table_row() {
    awk -F'|' -v key="$2" '
        /^[[:space:]]*(#|$)/ { next }
        {
            for (i = 1; i <= NF; i++) { gsub(/^[[:space:]]+|[[:space:]]+$/, "", $i) }
            if ($1 != key) { next }
            line = $2
            for (i = 3; i <= NF; i++) { line = line "\037" $i }
            print line
            found = 1
            exit
        }
        END { exit found ? 0 : 1 }' "$1"
}

# table_keys TABLE: the first column of every row, in order.
table_keys() {
    awk -F'|' '/^[[:space:]]*(#|$)/ { next } { gsub(/[[:space:]]+/, "", $1); print $1 }' "$1"
}

# need_int WHAT VALUE / need_number WHAT VALUE: fail unless VALUE is a whole
# number (an optional sign, no leading zeros) / a decimal number. Table values
# are checked before they reach arithmetic or a command line.
need_int() {
    [[ "$2" =~ ^[+-]?(0|[1-9][0-9]*)$ ]] || {
        printf '%s is not a whole number: "%s"\n' "$1" "$2" >&2
        return 1
    }
}
need_number() {
    [[ "$2" =~ ^[+-]?[0-9]+(\.[0-9]+)?$ ]] || {
        printf '%s is not a number: "%s"\n' "$1" "$2" >&2
        return 1
    }
}

# read_row TABLE KEY VAR...: reads the row of KEY into the named variables.
read_row() {
    local table=$1 key=$2 row
    shift 2
    if ! row=$(table_row "$table" "$key"); then
        printf 'no row "%s" in %s\n' "$key" "${table##*/}" >&2
        return 1
    fi
    IFS=$'\037' read -r "$@" <<<"$row"
}
