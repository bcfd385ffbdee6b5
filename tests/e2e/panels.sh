#!/usr/bin/env bash
# The game's message panels in the real program under a real window manager
# (openbox), the window one and a half times the designed size: while the
# result of a surrender shows, and while the quit question shows, the game
# has exactly one top-level window mapped (no window of a box's own, no
# window manager's frame around a box); the result panel leaves the
# computer's map uncovered, so that between a screenshot before the
# surrender and one with the panel up exactly the cells of the computer's
# seven revealed units changed. Escape answers the question no, Return
# answers it yes and the game ends with status 0.
#
# The game reports where it shows its pages and panels (VANTREL_PAGE_PROBE):
#   page <name> <x> <y> <width> <height> <zoom>
#   panel <name> <x> <y> <width> <height>  |  panel <name> closed
# in the window's client area, so every click here is at a point of a page
# as designed, at whatever zoom the window shows it.
#
#   panels.sh <bin dir> <e2e_probe> <work dir>
# Exit 77: skipped (a tool is missing).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 probe=$2 work=$3

e2e_need Xvfb xdotool xwininfo openbox xprop import
e2e_setup "$work"
e2e_program_dir "$bin" "$work/game"
e2e_start_x
e2e_start_wm
e2e_home "$work/home"
e2e_runtime_dir "$work/run"
e2e_silent

fail() { echo "FAIL: $*"; import -window root "$work/failed.png" 2>/dev/null || true; exit 1; }
alive() { e2e_alive || fail "the game ended unexpectedly: $(tail -5 "$work/game.log")"; }

VANTREL_PAGE_PROBE=1 "$work/game/vantrel" >"$work/game.log" 2>&1 &
game=$!

# The game's mapped top-level windows: openbox's frames are its own.
game_windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null || true; }

# The client area's place on the screen: OX OY.
origin() {
  local ids info
  ids=$(game_windows)
  [ "$(wc -w <<<"$ids")" = 1 ] || return 1
  info=$(xwininfo -id "$ids")
  OX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  OY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# Waits for the page `name` to be the last one placed (at `zoom` or more,
# when given): sets PX PY PH ZOOM.
page() {  # name [zoom]
  local line
  for _ in $(seq 100); do
    alive
    line=$(grep '^page ' "$work/game.log" | tail -1 || true)
    if [ -n "$line" ]; then
      read -r _ name PX PY _ PH ZOOM <<<"$line"
      if [ "$name" = "$1" ] && { [ -z "${2:-}" ] || awk -v z="$ZOOM" -v w="$2" 'BEGIN { exit !(z > w - 0.01) }'; } &&
        origin; then return 0; fi
    fi
    sleep 0.1
  done
  fail "no page $1 ${2:-} (last: ${line:-none})"
}

# Waits for the panel `name` to show (its box BX BY BW BH in the client area)
# or, with "closed", to go.
panel() {  # name [closed]
  local line
  for _ in $(seq 100); do
    alive
    line=$(grep "^panel $1 " "$work/game.log" | tail -1 || true)
    if [ "${2:-}" = closed ]; then
      [ "$line" = "panel $1 closed" ] && return 0
    elif [ -n "$line" ] && [ "$line" != "panel $1 closed" ]; then
      read -r _ _ BX BY BW BH <<<"$line"
      return 0
    fi
    sleep 0.1
  done
  fail "panel $1 ${2:-shown}: never (last: ${line:-none})"
}

# A point of the page as designed, on the screen.
at() {  # x y
  awk -v ox="$OX" -v oy="$OY" -v px="$PX" -v py="$PY" -v z="$ZOOM" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d", ox + px + x * z + 0.5, oy + py + y * z + 0.5 }'
}
click() {  # x y, design pixels of the page
  alive
  # shellcheck disable=SC2046
  xdotool mousemove $(at "$1" "$2") click 1
}

# Exactly one window of the game on the screen, and none of the boxes' titles.
one_window() {  # what
  local count
  count=$(game_windows | wc -l)
  [ "$count" = 1 ] || fail "$1: $count top-level windows of the game mapped"
  for title in 戦闘結果 確認; do
    [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true)" ] ||
      fail "$1: a window titled $title"
  done
  echo "$1: one window"
}

page Kor_Sub
xdotool windowsize "$(game_windows)" 1214 929  # one and a half times the battle page
page Kor_Sub 1.5
click 655 212  # the first opponent
page Kor_Main 1.5
sleep 1.5  # the deployment begins

# The computer's map as designed: 12 pixels from the left of the client
# area, 11 below the menu bar (the rest of the page above 602 pixels).
menu=$(awk -v h="$PH" -v z="$ZOOM" 'BEGIN { printf "%d", h / z - 602 + 0.5 }')
mapx=$(awk -v ox="$OX" -v px="$PX" -v z="$ZOOM" 'BEGIN { printf "%d", ox + px + 12 * z + 0.5 }')
mapy=$(awk -v oy="$OY" -v py="$PY" -v m="$menu" -v z="$ZOOM" 'BEGIN { printf "%d", oy + py + (m + 11) * z + 0.5 }')
# shellcheck disable=SC2046
xdotool mousemove $(at 400 $((menu + 500)))  # over the player's map, away from the computer's
sleep 0.3
import -window root "$work/before.png"

# 降伏する, the menu bar's third command, by the keyboard.
xdotool key alt
sleep 0.2
xdotool key Right Right Return
panel ResultBox
sleep 0.3
import -window root "$work/result.png"
one_window "the result"
# The panel's box clear of the computer's map (571 × 271 design pixels).
awk -v bx="$BX" -v by="$BY" -v bw="$BW" -v bh="$BH" -v px="$PX" -v py="$PY" -v z="$ZOOM" -v m="$menu" 'BEGIN {
  l = px + 12 * z; t = py + (m + 11) * z; r = l + 571 * z; b = t + 271 * z
  exit !(bx >= r || bx + bw <= l || by >= b || by + bh <= t) }' ||
  fail "the result panel ($BX,$BY ${BW}×$BH) covers the computer's map"
changed=$("$probe" cells "$work/before.png" "$work/result.png" "$mapx" "$mapy" "$ZOOM" | wc -l)
[ "$changed" = 7 ] || fail "$changed cells of the computer's map changed, expected its 7 units revealed"
echo "the result: the computer's 7 units in sight beside the panel"
xdotool key Return
panel ResultBox closed
page Kor_Continue

# The quit question, by the window manager's close (Alt+F4): Escape is no.
xdotool key alt+F4
panel QuitQuestion
sleep 0.3
one_window "the quit question"
import -window root "$work/question.png"
xdotool key Escape
panel QuitQuestion closed
sleep 0.5
alive
echo "Escape: the game goes on"

# Again, Return on the default はい: the game ends.
xdotool key alt+F4
for _ in $(seq 50); do
  [ "$(grep -c '^panel QuitQuestion ' "$work/game.log")" -ge 3 ] && break
  sleep 0.1
done
xdotool key Return
e2e_wait_game 50 || fail "はい did not end the game"
[ "$E2E_STATUS" = 0 ] || fail "the game ended with status $E2E_STATUS"
echo "panels: 1 passed, 0 failed"
