#!/usr/bin/env bash
# Starts the platform check in a window under a virtual X server, clicks the drag box and
# then empty space with real X events, and checks the debug log: the first click reached
# the box, the second reached only the stage. Then SIGTERM must end the run with status 0
# through the exit request. Usage: click-test.sh TANTRUM OUTPUT_DIR
set -euo pipefail

binary=$1
out=$2

if [ "${3:-}" != "--inside" ]; then
  rm -rf "$out"
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$binary" "$out" --inside
fi

# SDL unloads the X11 libraries it opened when it quits, so LeakSanitizer (sanitizer
# builds) reports their small leaks with no module name to suppress them by. Leak checks
# stay on for every other test, the headless runs of this same binary included.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

log="$out/log"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

. "$(dirname "$0")/window-lib.sh"

"$binary" --platform-check --size 400x640 >"$log" 2>"$out/err" &
pid=$!

# Every match, then the first: a pipe into head could fail the pipeline under pipefail.
wids=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tantrum$') ||
  fail "the window did not appear"
wid=${wids%%$'\n'*}
[ -n "$wid" ] || fail "the window did not appear"

# The drag box sits at (80, 173) on a 400 x 640 stage. The first clicks may come before the
# window takes input, so click until the log shows one.
reached=""
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$wid" 80 173 click 1
  if wait_for_count 1 20 "Check click drag-box"; then reached=yes; break; fi
done
[ -n "$reached" ] || fail "the click on the drag box never reached it"
boxes=$(grep -cx "Check click drag-box" "$log")

# Empty space near the bottom right corner: only the stage may get it.
xdotool mousemove --window "$wid" 390 620 click 1
wait_for_count 1 200 "Check click stage" || fail "the click on empty space reached nothing"
[ "$(grep -cx "Check click drag-box" "$log")" -eq "$boxes" ] ||
  fail "the click on empty space reached the drag box"
grep -q "^Check click " <(grep -vx -e "Check click stage" -e "Check click drag-box" "$log") &&
  fail "a click reached an object it was not aimed at"

# SIGTERM is the system's exit request; the check scene lets it go ahead.
kill -TERM "$pid"
status=0
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the run did not end after SIGTERM"
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
grep -qx "Check exit request" "$log" || fail "SIGTERM did not arrive as an exit request"
echo "window clicks: ok"
