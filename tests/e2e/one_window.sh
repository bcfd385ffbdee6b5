#!/usr/bin/env bash
# The real program in a real X display, with or without a real window
# manager: through twenty screen changes (title → battle → title by
# "タイトルに戻る", surrender → continue → yes → battle, gallery → page →
# gallery → title, twice over), the game's one window stays where it is to
# the pixel, it is the only game window mapped, and it has the keyboard
# focus after every change. The window keeps its size too: a page is
# scaled to the window, never the window to the page.
#
#   one_window.sh <bin dir> <work dir> <openbox|none>
# Exit 77: skipped (a tool is missing).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 work=$2 wm=$3

e2e_need Xvfb xdotool xwininfo xprop
[ "$wm" = openbox ] && e2e_need openbox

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

e2e_probe_pages "$work/game.log"
"$work/game/vantrel" >"$work/game.log" 2>&1 &
game=$!
alive() { kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly: $(tail -5 "$work/game.log")"; }

# The game's mapped top-level windows, whatever their captions.
game_windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null || true; }

# Waits for the game window to show a page; sets CX, CY, E2E_SCALE for the
# clicks on it, and ID with its client area's WX WY WW WH on the screen.
screen() {  # page
  alive
  e2e_page "$1" || fail "$E2E_WHY"
  ID=$E2E_WID
}

changes=0
# After a change: the same window, at the same place and of the same size,
# alone, and focused.
check() {  # what
  local focus count
  sleep 0.3
  count=$(game_windows | wc -l)
  [ "$count" = 1 ] || fail "$1: $count game windows mapped"
  e2e_measure "$ID" || fail "$1: the game window $ID is gone"
  [ "$ID" = "$first_id" ] || fail "$1: a new window $ID (was $first_id)"
  [ "$WX,$WY" = "$first_pos" ] || fail "$1: the window moved from $first_pos to $WX,$WY"
  [ "${WW}x$WH" = "$first_size" ] || fail "$1: the window changed its size from $first_size to ${WW}x$WH"
  focus=$(xdotool getwindowfocus 2>/dev/null || echo none)
  [ "$focus" = "$ID" ] || fail "$1: the keyboard focus is on $focus, not on the game window $ID"
  changes=$((changes + 1))
  echo "$1: $PAGE at $WX,$WY, ${WW}x$WH, focused"
}

click() { alive; e2e_click "$@"; }  # x y of the page as designed
menu() { alive; e2e_menu "$1"; }    # x of a menu command
RETTITLE_X=118 SURRENDER_X=190

screen Kor_Sub
first_id=$ID first_pos="$WX,$WY" first_size="${WW}x$WH"
echo "the game window is at $first_pos, ${first_size}"

for round in 1 2; do
  click 655 212; screen Kor_Main; check "$round: title → battle"
  menu $RETTITLE_X; screen Kor_Sub; check "$round: battle → title"
  click 655 212; screen Kor_Main; check "$round: title → battle"
  sleep 0.5
  menu $SURRENDER_X
  e2e_panel ResultBox || fail "no result panel: $E2E_WHY"
  sleep 0.3
  [ "$(game_windows | wc -l)" = 1 ] || fail "the result panel came with another window of the game"
  # Drawn inside the game window's client area.
  e2e_measure "$ID"
  [ "$PANEL_X" -ge 0 ] && [ "$PANEL_Y" -ge 0 ] &&
    [ $((PANEL_X + PANEL_W)) -le "$WW" ] && [ $((PANEL_Y + PANEL_H)) -le "$WH" ] ||
    fail "the result panel ($PANEL_X,$PANEL_Y ${PANEL_W}x$PANEL_H) is not inside the ${WW}x$WH window"
  import -window root "$work/result-box-$round.png" 2>/dev/null || true
  e2e_panel_key Return
  screen Kor_Continue; check "$round: surrender → continue"
  click 273 402; screen Kor_Main; check "$round: continue → battle"
  menu $RETTITLE_X; screen Kor_Sub; check "$round: battle → title"
  click 655 435; screen Kor_OmakeMode; check "$round: title → gallery"
  click 106 141; screen Kor_OmakeCG0A; check "$round: gallery → page"
  click 400 300; screen Kor_OmakeMode; check "$round: page → gallery"
  click 706 550; screen Kor_Sub; check "$round: gallery → title"
done
[ "$changes" -ge 20 ] || fail "only $changes screen changes"

# Quit from the title.
click 655 573
e2e_wait_game 50 || fail "the game did not end"
[ "$E2E_STATUS" = 0 ] || fail "the game ended with status $E2E_STATUS"
echo "one window ($wm): $changes screen changes, 1 passed, 0 failed"
