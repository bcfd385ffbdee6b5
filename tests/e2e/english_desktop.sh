#!/usr/bin/env bash
# The real program on an English desktop (LANGUAGE=en_US:en), driven by real
# X input: the English title, a whole match by clicks (a character, seven
# units placed, a volley fired, the computer's answer, the surrender from the
# menu), the result panel in the window, the continue screen, the title
# again and the quit. Pages are found through the game's page probe
# (VANTREL_PAGE_PROBE=1: "page <name> <x> <y> <w> <h> <zoom>" inside the game
# window), so clicks land wherever the window and its zoom put them.
#
#   english_desktop.sh <bin dir> <e2e_probe> <work dir> [<renderings dir>]
# (the renderings: the picture generator's files, by default <bin dir>/../rendered)
# Exit 77: skipped (no Xvfb, xdotool or ImageMagick).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 probe=$2 work=$3 rendered=${4:-$(dirname "$1")/rendered}

e2e_need Xvfb xdotool import compare
e2e_setup "$work"
e2e_program_dir "$bin" "$work/game"
e2e_start_x
e2e_silent
e2e_home "$work/home"

fail() { echo "FAIL: $*"; echo "screenshots and the game's output in $work"; exit 1; }
alive() { e2e_alive || fail "the game ended unexpectedly: $(tail -5 "$work/game.log")"; }

env -u LC_ALL -u LC_MESSAGES LANGUAGE=en_US:en LANG=C.UTF-8 VANTREL_PAGE_PROBE=1 \
  "$work/game/vantrel" >"$work/game.log" 2>&1 &
game=$!
E2E_LOG=$work/game.log  # where the game reports its pages and panels

# Waits for the page to be placed in the game window; sets PX PY (its top
# left on the screen) and PZ (its zoom).
page() {  # objectName
  local line="" wid
  for _ in $(seq 100); do
    alive
    line=$(grep "^page $1 " "$work/game.log" | tail -n1 || true)
    [ -n "$line" ] && [ "$(grep '^page ' "$work/game.log" | tail -n1)" = "$line" ] && break
    line=""
    sleep 0.1
  done
  [ -n "$line" ] || fail "the page $1 did not come up"
  wid=$(xdotool search --onlyvisible --name '^Vantrel$' | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  read -r _ _ px py _ _ PZ <<<"$line"
  PX=$((X + px)) PY=$((Y + py))
}

# A click at a point of the page, in its designed pixels.
click() {  # x y
  alive
  xdotool mousemove "$(awk -v p="$PX" -v z="$PZ" -v v="$1" 'BEGIN { printf "%d", p + v * z + 0.5 }')" \
                    "$(awk -v p="$PY" -v z="$PZ" -v v="$2" 'BEGIN { printf "%d", p + v * z + 0.5 }')" click 1
  sleep 0.15
}

shot() { import -window root "$work/$1.png"; }

# How many pixels of a part of the title differ from the same part of a
# rendering of its picture (at zoom 1 the page is drawn pixel for pixel).
differs() {  # shot picture x y w h
  convert "$work/$1.png" -crop "$5x$6+$((PX + $3))+$((PY + $4))" +repage "$work/part-shot.png"
  convert "$2" -crop "$5x$6+$3+$4" +repage "$work/part-picture.png"
  compare -metric AE -fuzz 4% "$work/part-shot.png" "$work/part-picture.png" null: 2>&1 || true
}

# --- the title, in English ---------------------------------------------------
page Kor_Sub
sleep 0.5
shot title
if [ "$PZ" = 1.0000 ]; then
  # The prompt and the three name plates.
  english=$(differs title "$rendered/img/en/Title-Back.bmp" 510 150 280 30)
  japanese=$(differs title "$rendered/img/Title-Back.bmp" 510 150 280 30)
  [ "$english" -lt 20 ] && [ "$japanese" -gt 200 ] ||
    fail "the title is not the English one ($english pixels differ from it, $japanese from the Japanese)"
else
  echo "note: the title is zoomed ($PZ); its picture is not compared"
fi

# --- a match: deploy, fire, the computer answers, surrender -------------------
click $((523 + 132)) $((183 + 29))
page Kor_Main
menu=17  # the menu bar's designed height above the battle's client area
sleep 1  # deployment begins on the first tick of the pacing timer
cell() { echo $(( $1 + 1 + $3 * 30 + 14 )) $(( menu + $2 + 1 + $4 * 30 + 14 )); }
for c in "0,8" "4,8" "9,6" "13,2" "18,0" "6,4" "15,7"; do click $(cell 12 318 ${c%,*} ${c#*,}); done
sleep 2.5  # the banner "Game Start" drops away
for c in "3,3" "9,4" "15,5" "6,7"; do click $(cell 12 11 ${c%,*} ${c#*,}); done
sleep 3  # the computer's answer, one shot per 430 ms
shot battle
# "Surrender", the third command of the menu bar (x 173 to 242 in English).
click 207 8
e2e_panel ResultBox || fail "no result panel: $E2E_WHY"
sleep 0.3
shot result
e2e_panel_key Return

# --- the continue screen, No: the title; quit -----------------------------------
page Kor_Continue
shot continue
click $((421 + 89)) $((371 + 31))
page Kor_Sub
click $((523 + 132)) $((551 + 22))
e2e_wait_game 50 || fail "the game did not end after Quit Game"
[ "$E2E_STATUS" = 0 ] || fail "the game ended with status $E2E_STATUS: $(tail -5 "$work/game.log")"
grep -q '^Choice=' "$work/game/Tarvo.ini" 2>/dev/null && fail "a language was stored although none was chosen"
echo "an English desktop played through: 1 passed, 0 failed"
