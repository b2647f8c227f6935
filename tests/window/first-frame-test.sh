#!/usr/bin/env bash
# The game's first frame on screen is its splash: on a white X root, the first change of
# the pixel under the window's centre is already the colour it keeps 300 ms later, with the
# splash on show (an empty frame first would turn it black before the splash).
# Usage: first-frame-test.sh TANTRUM SCREEN_WATCH OUTPUT_DIR
set -euo pipefail

binary=$1
watch=$2
out=$3

if [ "${4:-}" != "--inside" ]; then
  rm -rf "$out"
  mkdir -p "$out"
  exec xvfb-run -a -s "-wr -screen 0 1600x1400x24" bash "$0" "$binary" "$watch" "$out" --inside
fi

# As in click-test.sh: SDL's unloaded X11 libraries leave leaks with no module name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The window is centred on the screen: its centre is the screen's.
read -r ms first settled < <("$watch" 800 700 20000,300 "$binary" --size 800x1280 \
  --data-dir "$out/data" --seed 1 --quiet 2>"$out/err" || true)
if [ -z "${settled:-}" ]; then
  echo "FAIL: the game's window never changed the screen" >&2
  cat "$out/err" >&2
  exit 1
fi
if [ "$first" != "$settled" ]; then
  echo "FAIL: the first frame on screen (centre $first at $ms ms) is not the splash" \
    "(centre $settled)" >&2
  exit 1
fi
echo "first frame on screen at $ms ms: the splash (centre $first)"
