# The machine loops: fire, electricity and the sock motor. The game restarts a
# loop from its end, so every loop is made seamless: its tail is crossfaded into
# its head and it is then turned to begin on a rising zero crossing. The fire
# loop is always played from FIRE_START_SAMPLES on; it carries an ignition of
# that length in front of the seamless part.

readonly FIRE_START_SAMPLES=33075 # 1500 ms at RATE
readonly FIRE_BODY_S=4
readonly THUNDER_BODY_S=3
readonly SOCK_BODY_S=2.4 # the motor's tones have whole numbers of cycles in it
readonly SEAM_CROSSFADE_S=0.5

# bursts OUT SECONDS PER_SECOND MIN_MS MAX_MS SEED: sparse bursts of noise at
# random times, each with a sharp attack and an exponential decay (crackles,
# arcs). A fixed linear congruential generator keeps it the same on every awk.
bursts() {
    local out=$1
    awk -v seconds="$2" -v per_second="$3" -v min_ms="$4" -v max_ms="$5" -v seed="$6" \
        -v rate="$RATE" '
        function next_random() { state = (state * 16807) % 2147483647; return state / 2147483647 }
        BEGIN {
            state = seed % 2147483646 + 1
            total = int(seconds * rate)
            chance = per_second / rate
            printf "; Sample Rate %d\n; Channels 1\n", rate
            left = 0
            for (n = 0; n < total; n++) {
                if (left <= 0 && next_random() < chance) {
                    span = int((min_ms + next_random() * (max_ms - min_ms)) * rate / 1000)
                    left = span; level = 0.3 + 0.7 * next_random()
                }
                v = 0
                if (left > 0) {
                    v = level * (2 * next_random() - 1) * exp(-4 * (span - left) / span)
                    left--
                }
                printf "%.6f %.6f\n", n / rate, v
            }
        }' >"$out.dat"
    sx "$out.dat" "${WORK_FORMAT[@]}" "$out"
    rm -f "$out.dat"
}

# with_runon SECONDS: the length to make of a loop of SECONDS, which seamless needs
# to run on for SEAM_CROSSFADE_S more.
with_runon() {
    awk -v b="$1" -v x="$SEAM_CROSSFADE_S" 'BEGIN { print b + x }'
}

# seamless IN SECONDS CURVE OUT: the first SECONDS of IN (which must run on for
# SEAM_CROSSFADE_S more) made to loop: the run-on is faded out over the head
# while the head fades in. CURVE is the sox fade type: q (equal power) for noise,
# t (equal gain) for tones that repeat exactly.
seamless() {
    local in=$1 seconds=$2 curve=$3 out=$4 x=$SEAM_CROSSFADE_S
    fx "$in" "$out.head.wav" trim 0 "$x" fade "$curve" "$x"
    fx "$in" "$out.runon.wav" trim "$seconds" "$x" fade "$curve" 0 -0 "$x"
    mixv "$out.blend.wav" 1 "$out.head.wav" 1 "$out.runon.wav"
    fx "$in" "$out.rest.wav" trim "$x" "$(awk -v s="$seconds" -v x="$x" 'BEGIN { print s - x }')"
    join "$out.joined.wav" "$out.blend.wav" "$out.rest.wav"
    rotate_to_zero "$out.joined.wav" "$out"
    rm -f "$out".head.wav "$out".runon.wav "$out".blend.wav "$out".rest.wav "$out".joined.wav
}

# rotate_to_zero IN OUT: IN (a seamless loop) turned so that it starts at the
# gentlest rising zero crossing of its first 100 ms; it stays seamless, and
# starting it from silence makes no click.
rotate_to_zero() {
    local in=$1 out=$2 at
    at=$(sox -R -V1 "$in" -t dat - trim 0 0.1 | awk '
        /^;/ { next }
        { v = $2 + 0
          if (n > 0 && prev < 0 && v >= 0 && (!found || v - prev < gentlest)) {
              gentlest = v - prev; at = (v < -prev ? n : n - 1); found = 1
          }
          prev = v; n++ }
        END { print found ? at : 0 }')
    if [ "$at" -eq 0 ]; then
        fx "$in" "$out"
        return
    fi
    fx "$in" "$out.from.wav" trim "${at}s"
    fx "$in" "$out.until.wav" trim 0 "${at}s"
    join "$out" "$out.from.wav" "$out.until.wav"
    rm -f "$out.from.wav" "$out.until.wav"
}

# deliver_loop IN OUT: the finished loop at the loops' loudness.
deliver_loop() {
    local rms_db gain
    rms_db=$(sox -V1 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print 20 * log($3) / log(10) }')
    need_number "loudness of $1" "${rms_db#-}"
    gain=$(awk -v r="$rms_db" -v t="$LOOP_RMS_DB" 'BEGIN { printf "%.3f", t - r }')
    sx "$1" -r "$RATE" -c 1 -e signed-integer -b 16 "$2" gain "$gain"
}

# A roaring flame: a low rumble, a flickering roar and crackling embers.
make_effectsFireSoundLoop() {
    local s
    s=$(with_runon "$FIRE_BODY_S")
    gen "$WORK/rumble.wav" synth "$s" brownnoise gain -6 highpass 30 lowpass 500 tremolo 0.7 35 gain -n -1
    gen "$WORK/roar.wav" synth "$s" pinknoise gain -6 sinc 250-2600 tremolo 3.3 30 tremolo 7.9 20 \
        gain -n -1
    bursts "$WORK/crackle.raw.wav" "$s" 14 2 9 1871
    fx "$WORK/crackle.raw.wav" "$WORK/crackle.wav" gain -6 highpass 1500 gain -n -1
    mixv "$WORK/flame.wav" 0.55 "$WORK/rumble.wav" 0.4 "$WORK/roar.wav" 0.3 "$WORK/crackle.wav"
    seamless "$WORK/flame.wav" "$FIRE_BODY_S" q "$WORK/body.wav"
    # The ignition is the end of the loop itself, faded in, so that it flows into
    # the loop's first sample.
    fx "$WORK/body.wav" "$WORK/ignition.wav" trim "-${FIRE_START_SAMPLES}s" fade t 1.2
    join "$WORK/fire.wav" "$WORK/ignition.wav" "$WORK/body.wav"
    deliver_loop "$WORK/fire.wav" "$1"
}

# Electric arcs: a mains hum, crackling arcs and the odd zap.
make_effectsThunderSoundLoop() {
    local s
    s=$(with_runon "$THUNDER_BODY_S")
    gen "$WORK/hum.wav" synth "$s" square 100 gain -6 lowpass 1800 tremolo 50 40 gain -n -1
    bursts "$WORK/arcs.raw.wav" "$s" 7 25 140 4451
    fx "$WORK/arcs.raw.wav" "$WORK/arcs.wav" gain -6 highpass 700 gain -6 overdrive 15 40 gain -n -1
    bursts "$WORK/sparks.raw.wav" "$s" 25 1 4 9173
    fx "$WORK/sparks.raw.wav" "$WORK/sparks.wav" gain -6 highpass 3000 gain -n -1
    mixv "$WORK/arc.wav" 0.35 "$WORK/hum.wav" 0.55 "$WORK/arcs.wav" 0.3 "$WORK/sparks.wav"
    seamless "$WORK/arc.wav" "$THUNDER_BODY_S" q "$WORK/body.wav"
    deliver_loop "$WORK/body.wav" "$1"
}

# A whirring motor: a buzzing rotor, the whine of its gears and the flutter of
# the turning sock. All its tones repeat exactly in SOCK_BODY_S.
make_effectsSockSoundLoop() {
    local s
    s=$(with_runon "$SOCK_BODY_S")
    gen "$WORK/rotor.wav" synth "$s" sawtooth 95 gain -6 lowpass 1300 tremolo 12.5 30 gain -n -1
    gen "$WORK/whine.wav" synth "$s" sine 760 tremolo 2.5 20 gain -n -1
    gen "$WORK/brush.wav" synth "$s" pinknoise gain -6 sinc 500-3200 tremolo 12.5 60 gain -n -1
    mixv "$WORK/motor.wav" 0.5 "$WORK/rotor.wav" 0.12 "$WORK/whine.wav" 0.25 "$WORK/brush.wav"
    seamless "$WORK/motor.wav" "$SOCK_BODY_S" t "$WORK/body.wav"
    deliver_loop "$WORK/body.wav" "$1"
}
