#!/usr/bin/env bash
# The real program in a real X display, with or without a real window
# manager: through twenty screen changes (title → battle → title by
# "タイトルに戻る", surrender → continue → yes → battle, gallery → page →
# gallery → title, twice over), the game's one window stays where it is to
# the pixel, it is the only game window mapped, and it has the keyboard
# focus after every change.
#
#   one_window.sh <bin dir> <work dir> <openbox|none>
# Exit 77: skipped (a tool is missing).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 work=$2 wm=$3

e2e_need Xvfb xdotool xwininfo
[ "$wm" = openbox ] && e2e_need openbox xprop

e2e_setup "$work"
e2e_program_dir "$bin" "$work/game"
# All three characters cleared (the gallery is open), music and effects off.
printf '[CLR]\nCH0=1\nCH1=1\nCH2=1\n[Sound]\nBGM=1\nSE=1\n' >"$work/game/Tarvo.ini"

fail() { echo "FAIL ($wm): $*"; import -window root "$work/failed.png" 2>/dev/null || true; exit 1; }

e2e_start_x
e2e_home "$work/home"
e2e_runtime_dir "$work/run"
unset PULSE_SERVER
[ "$wm" = openbox ] && e2e_start_wm

"$work/game/vantrel" >"$work/game.log" 2>&1 &
game=$!
alive() { kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly: $(tail -5 "$work/game.log")"; }

# The game's mapped windows (the message boxes have captions of their own).
game_windows() { xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null || true; }

# The one game window: sets ID, and its client area's AX AY W H on the screen.
measure() {
  local ids info
  ids=$(game_windows)
  [ "$(wc -w <<<"$ids")" = 1 ] || return 1
  ID=$ids
  info=$(xwininfo -id "$ID")
  AX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  AY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  W=$(sed -n 's/^ *Width: *//p' <<<"$info")
  H=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Waits for the window to show a page of this width and at least this
# height; sets CX, CY: the page's client origin (below the menu bar if any).
screen() {  # width height
  for _ in $(seq 100); do
    alive
    if measure && [ "$W" = "$1" ] && [ "$H" -ge "$2" ]; then
      CX=$AX; CY=$((AY + H - $2)); return
    fi
    sleep 0.1
  done
  fail "no ${1}×${2} page (windows: $(game_windows | wc -l), last ${W:-?}×${H:-?})"
}

changes=0
# After a change: the same window, at the same place, alone, and focused.
check() {  # what
  local focus count
  sleep 0.3
  count=$(game_windows | wc -l)
  [ "$count" = 1 ] || fail "$1: $count game windows mapped"
  measure
  [ "$ID" = "$first_id" ] || fail "$1: a new window $ID (was $first_id)"
  [ "$AX,$AY" = "$first_pos" ] || fail "$1: the window moved from $first_pos to $AX,$AY"
  focus=$(xdotool getwindowfocus 2>/dev/null || echo none)
  [ "$focus" = "$ID" ] || fail "$1: the keyboard focus is on $focus, not on the game window $ID"
  changes=$((changes + 1))
  echo "$1: at $AX,$AY, focused"
}

click() {  # x y, relative to the page's client origin
  alive
  xdotool mousemove $((CX + $1)) $((CY + $2)) click 1
}
menu() {  # x of a menu command
  alive
  xdotool mousemove $((CX + $1)) $((CY - 9)) click 1
}
RETTITLE_X=118 SURRENDER_X=190

screen 800 600
first_id=$ID first_pos="$AX,$AY"
echo "the game window is at $first_pos"

for round in 1 2; do
  click 655 212; screen 809 602; check "$round: title → battle"
  menu $RETTITLE_X; screen 800 600; check "$round: battle → title"
  click 655 212; screen 809 602; check "$round: title → battle"
  sleep 0.5
  menu $SURRENDER_X
  box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^戦闘結果$' 2>/dev/null | tail -1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no result box"
  [ "$(game_windows | wc -l)" = 1 ] || fail "the result box came with another game window"
  # Centred over the game window, give or take a frame: without a window
  # manager Qt still allows for the frame it expects a box to get.
  sleep 0.3
  measure
  binfo=$(xwininfo -id "$box")
  bx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$binfo") by=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$binfo")
  bw=$(sed -n 's/^ *Width: *//p' <<<"$binfo") bh=$(sed -n 's/^ *Height: *//p' <<<"$binfo")
  dx=$(( (bx + bw / 2) - (AX + W / 2) )) dy=$(( (by + bh / 2) - (AY + H / 2) ))
  [ "${dx#-}" -le 50 ] && [ "${dy#-}" -le 50 ] ||
    fail "the result box is off the game window's centre by $dx,$dy"
  import -window root "$work/result-box-$round.png" 2>/dev/null || true
  xdotool windowfocus "$box" 2>/dev/null || true
  xdotool key Return
  screen 800 600; check "$round: surrender → continue"
  click 273 402; screen 809 602; check "$round: continue → battle"
  menu $RETTITLE_X; screen 800 600; check "$round: battle → title"
  click 655 435; screen 800 600; check "$round: title → gallery"
  click 106 141; screen 800 600; check "$round: gallery → page"
  click 400 300; screen 800 600; check "$round: page → gallery"
  click 706 550; screen 800 600; check "$round: gallery → title"
done
[ "$changes" -ge 20 ] || fail "only $changes screen changes"

# Quit from the title.
click 655 573
e2e_wait_game 50 || fail "the game did not end"
[ "$E2E_STATUS" = 0 ] || fail "the game ended with status $E2E_STATUS"
echo "one window ($wm): $changes screen changes, 1 passed, 0 failed"
