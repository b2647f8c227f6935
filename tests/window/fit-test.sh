#!/usr/bin/env bash
# The game in a real window under a virtual X server with a window manager, driven by real
# X events. The window carries the game's icon and title; resized, maximised, fullscreen by
# F11, by the window manager and by --fullscreen, it shows the whole stage scaled to fit
# between black bands (checked on window dumps), and clicks at a menu button's scaled
# place open its screen. A save kept in the earlier doubled folder is moved up and read.
# Usage: fit-test.sh TANTRUM OUTPUT_DIR
set -euo pipefail

binary=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ "${3:-}" != "--inside" ]; then
  rm -rf "$out"
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$binary" "$out" --inside
fi

# As in click-test.sh: SDL's unloaded X11 libraries leave leaks with no module name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

STAGE_W=400 STAGE_H=640
# The menu's Settings and Help buttons on a 400 x 640 stage (half their 800 x 1280 places).
SETTINGS=(180 471) HELP=(215 520)

log="$out/log"
pid="" wm=""
cleanup() {
  for p in $pid $wm; do kill -KILL "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

. "$here/window-lib.sh"

# Waits until the window's client area is $2 x $3 pixels.
wait_for_size() {
  local wid=$1 w=$2 h=$3
  for _ in $(seq 200); do
    local geometry
    geometry=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
    [ "$geometry" = "${w}x${h}" ] && { sleep 0.5; return 0; }
    sleep 0.1
  done
  fail "the window did not become ${w}x${h} (it is $geometry)"
}

# Dumps the window as $2.png and checks the stage's picture in it.
check_picture() {
  local wid=$1 name=$2
  xwd -silent -id "$wid" >"$out/$name.xwd" || fail "no dump of the window ($name)"
  python3 "$here/xwd_picture.py" "$out/$name.xwd" "$out/$name.png" "$STAGE_W" "$STAGE_H" \
    >"$out/$name.txt" 2>&1 || fail "$name: $(cat "$out/$name.txt")"
  rm -f "$out/$name.xwd"
  echo "$name: $(cat "$out/$name.txt")"
}

# The window's size now, as "W H".
window_size() {
  xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}'
}

# Clicks the stage point ($2, $3) where the fit puts it in the window.
click_stage() {
  local wid=$1 sx=$2 sy=$3 ww wh
  read -r ww wh < <(window_size "$wid")
  local place
  place=$(python3 -c "
ww, wh, sw, sh, x, y = $ww, $wh, $STAGE_W, $STAGE_H, $sx, $sy
if ww * sh <= wh * sw: w, h = ww, round(ww * sh / sw)
else: w, h = round(wh * sw / sh), wh
print(int((ww - w) // 2 + (x + 0.5) * w / sw), int((wh - h) // 2 + (y + 0.5) * h / sh))")
  xdotool mousemove --window "$wid" ${place% *} ${place#* } click 1
}

# Opens the screen of the menu button at ($2, $3) by a click at its scaled place, then
# goes back to the menu with Escape.
open_and_back() {
  local wid=$1 sx=$2 sy=$3 show=$4
  local before
  before=$(grep -cx -- "Sent $show .*" "$log" || true)
  click_stage "$wid" "$sx" "$sy"
  wait_for_count $((before + 1)) 200 "Sent $show .*" || fail "the click at its scaled place did not open $show"
  sleep 1
  local menus
  menus=$(grep -cx -- "Sent MenuViewShow .*" "$log" || true)
  xdotool key --window "$wid" Escape
  wait_for_count $((menus + 1)) 200 "Sent MenuViewShow .*" || fail "Escape did not lead back to the menu"
  sleep 1
}

find_window() {
  local wids
  wids=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tantrum$') ||
    fail "the window did not appear"
  echo "${wids%%$'\n'*}"
}

openbox >"$out/wm.txt" 2>&1 &
wm=$!
# A loaded machine (the sanitizer build beside other tests) can take seconds to start it.
for _ in $(seq 300); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start: $(cat "$out/wm.txt")"

# A save from before the folder was single: the music switched off, in tantrum/tantrum/.
data="$out/xdg-data"
mkdir -p "$data/tantrum"
SDL_AUDIODRIVER=dummy "$binary" --headless --quiet --data-dir "$data/tantrum/tantrum" \
  --script "$here/../scripts/menu-music-off-exit.txt" --shots "$out/earlier-shots" ||
  fail "the earlier save was not made"
[ -f "$data/tantrum/tantrum/org.tantrum.game.db" ] || fail "the earlier save is not in place"

XDG_DATA_HOME="$data" "$binary" --size ${STAGE_W}x${STAGE_H} --log-bodies >"$log" 2>"$out/err" &
pid=$!
wid=$(find_window)

# The icon (the window manager's own otherwise) and the title.
# (Into a file: a pipe into head could end xprop by SIGPIPE and fail the pipeline.)
xprop -id "$wid" _NET_WM_ICON >"$out/icon.txt"
grep -q "Icon (128 x 128)" "$out/icon.txt" ||
  fail "the window has no icon of its own: $(head -n 1 "$out/icon.txt")"
xprop -id "$wid" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = "Tantrum"' ||
  fail "the window's title is not Tantrum"

# The earlier save moved up into the one folder and read: the music stays off.
[ -f "$data/tantrum/org.tantrum.game.db" ] || fail "the save did not move into $data/tantrum/"
[ ! -e "$data/tantrum/tantrum" ] || fail "the doubled folder is still there"
wait_for_count 1 300 "Sent MenuViewShow .*" || fail "the menu did not show"
grep -qx "Sent AllowMusic 0" "$log" || fail "the moved save was not read (the music is on)"
sleep 1.5

check_picture "$wid" window
open_and_back "$wid" "${SETTINGS[@]}" SettingsViewShow

# Resized wide and low: bands left and right; a click at the button's scaled place.
xdotool windowsize "$wid" 800 400
wait_for_size "$wid" 800 400
check_picture "$wid" wide
open_and_back "$wid" "${HELP[@]}" HelpViewShow

# Resized narrow and tall: bands above and below.
xdotool windowsize "$wid" 300 700
wait_for_size "$wid" 300 700
check_picture "$wid" tall
open_and_back "$wid" "${SETTINGS[@]}" SettingsViewShow

# Maximised by the window manager.
wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
sleep 1.5
check_picture "$wid" maximised
wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
sleep 1

# F11: fullscreen, then back.
xdotool key --window "$wid" F11
wait_for_size "$wid" 1024 768
check_picture "$wid" f11
open_and_back "$wid" "${HELP[@]}" HelpViewShow
xdotool key --window "$wid" F11
sleep 1.5
read -r ww wh < <(window_size "$wid")
[ "$ww" -lt 1024 ] || fail "F11 did not leave fullscreen ($ww x $wh)"
check_picture "$wid" f11-back

# The window manager's fullscreen.
wmctrl -i -r "$wid" -b add,fullscreen
wait_for_size "$wid" 1024 768
check_picture "$wid" wm-fullscreen
open_and_back "$wid" "${SETTINGS[@]}" SettingsViewShow
# One F11 leaves the window manager's fullscreen too.
xdotool key --window "$wid" F11
sleep 1.5
read -r ww wh < <(window_size "$wid")
[ "$ww" -lt 1024 ] || fail "F11 did not leave the window manager's fullscreen ($ww x $wh)"
check_picture "$wid" wm-fullscreen-back

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
[ ! -s "$out/err" ] || fail "the run wrote errors"

# --fullscreen from the start.
"$binary" --fullscreen --log-bodies --size ${STAGE_W}x${STAGE_H} --data-dir "$out/data-full" >"$log" 2>"$out/err" &
pid=$!
wid=$(find_window)
wait_for_size "$wid" 1024 768
wait_for_count 1 300 "Sent MenuViewShow .*" || fail "the menu did not show (--fullscreen)"
sleep 1.5
check_picture "$wid" fullscreen-flag
open_and_back "$wid" "${HELP[@]}" HelpViewShow
kill -TERM "$pid"
wait "$pid" || fail "exit status $? after SIGTERM (--fullscreen)"
pid=""
echo "window fit: ok"
