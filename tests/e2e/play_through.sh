#!/usr/bin/env bash
# The real program in a real X display, driven by real X input: choose a
# character, deploy, fire, let the computer answer, surrender from the menu,
# answer the result panel, continue, return to the title, switch the music off, quit.
# Screenshots are checked against what should be on screen, and the music is
# listened to on the private PulseAudio server's capture.
#
#   play_through.sh <bin dir> <e2e_probe> <pulse dir> <work dir>
# Exit 77: skipped (no Xvfb or xdotool).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 probe=$2 pulse=$3 work=$4

e2e_need Xvfb xdotool import
e2e_setup "$work"
# A program directory of its own, so the settings file starts empty.
e2e_program_dir "$bin" "$work/game"

fail() { echo "FAIL: $*"; shots; exit 1; }
shots() { echo "screenshots in $work"; }

e2e_start_x
e2e_pulse "$pulse" || echo "note: no PulseAudio test server ($E2E_WHY); sound is not checked"
audio=$E2E_AUDIO
e2e_home "$work/home"

e2e_probe_pages "$work/game.log"
"$work/game/vantrel" >"$work/game.log" 2>&1 &
game=$!

alive() { kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly: $(tail -5 "$work/game.log")"; }

click() {  # x y of the page as designed
  alive
  e2e_click "$1" "$2"
  sleep 0.15
}

shot() { import -window root "$work/$1.png"; }

# Waits until the game window shows the page; sets CX, CY (its design
# origin on the screen: below the menu bar on the battle page) and the
# window's size: it is the same on every page.
screen() {  # page
  e2e_page "$1" || { alive; fail "$E2E_WHY"; }
  if [ -z "${window_size:-}" ]; then window_size=${WW}x$WH
  elif [ "${WW}x$WH" != "$window_size" ]; then fail "the window changed its size from $window_size to ${WW}x$WH on $1"
  fi
}

capture_size() { stat -c %s "$pulse/capture.raw" 2>/dev/null || echo 0; }
loudness() {  # seconds → RMS of what the server played meanwhile
  local from to
  from=$(capture_size); sleep "$1"; to=$(capture_size)
  "$probe" rms "$pulse/capture.raw" "$from" "$to"
}

# The battle screen's menu bar: "ゲーム終了", "タイトルに戻る", "降伏する".
RETTITLE_X=118 SURRENDER_X=190

# --- title: choose character 0 ---------------------------------------------
screen Kor_Sub
shot title
click $((523 + 132)) $((183 + 29))

# --- battle: deploy -----------------------------------------------------------
screen Kor_Main
sleep 1  # deployment begins on the first tick of the pacing timer
shot battle-start
if [ "$audio" = yes ]; then
  level=$(loudness 2)
  awk -v l="$level" 'BEGIN { exit !(l > 0.01) }' || fail "the battle music is not audible (RMS $level)"
  echo "battle music RMS $level"
fi
mapE_x=12 mapE_y=11 mapM_x=12 mapM_y=318
# The cells of the map at design x y whose pictures differ between two shots.
cells() {  # before after x y
  "$probe" cells "$work/$1.png" "$work/$2.png" $((CX + $(e2e_px "$3"))) $((CY + $(e2e_px "$4"))) "$E2E_SCALE"
}
cell() { echo $(( $1 + 1 + $3 * 30 + 14 )) $(( $2 + 1 + $4 * 30 + 14 )); }
deploy="0,8 4,8 9,6 13,2 18,0 6,4 15,7"
for c in $deploy; do click $(cell $mapM_x $mapM_y ${c%,*} ${c#*,}); done
sleep 0.5
shot deployed
changed=$(cells battle-start deployed $mapM_x $mapM_y | sort | tr '\n' ' ')
expected=$(tr ' ' '\n' <<<"$deploy" | sort | tr '\n' ' ')
[ "$changed" = "$expected" ] || fail "deployment changed cells \"$changed\", expected \"$expected\""
changedE=$(cells battle-start deployed $mapE_x $mapE_y)
[ -z "$changedE" ] || fail "the computer's map changed during deployment: $changedE"

# --- fire four shots, then the computer answers -----------------------------
sleep 2.5  # the banner "ゲームスタート" drops away
shot before-fire
fire="3,3 9,4 15,5 6,7"
for c in $fire; do click $(cell $mapE_x $mapE_y ${c%,*} ${c#*,}); done
sleep 0.3
shot fired
changed=$(cells before-fire fired $mapE_x $mapE_y | sort | tr '\n' ' ')
expected=$(tr ' ' '\n' <<<"$fire" | sort | tr '\n' ' ')
[ "$changed" = "$expected" ] || fail "firing changed cells \"$changed\", expected \"$expected\""
sleep 3  # up to four computer shots, one per 430 ms tick
shot answered
answered=$(cells fired answered $mapM_x $mapM_y | wc -l)
[ "$answered" -ge 1 ] || fail "the computer did not fire back"
echo "the computer fired at $answered cells"

# --- surrender from the menu, answer the result panel ------------------------
alive; e2e_menu $SURRENDER_X
e2e_panel ResultBox || { alive; fail "no result panel: $E2E_WHY"; }
sleep 0.3
shot you-lose
e2e_panel_key Return
screen Kor_Continue
sleep 0.3
shot continue
mean=$("$probe" mean "$work/continue.png" $((CX + $(e2e_px 10))) $((CY + $(e2e_px 10))) "$(e2e_px 40)" "$(e2e_px 40)")
awk -v m="$mean" 'BEGIN { exit !(m < 10) }' || fail "the continue screen is not up (corner grey $mean)"

# --- continue: the same stage again, then back to the title -----------------
click $((184 + 89)) $((371 + 31))
screen Kor_Main
sleep 0.5
alive; e2e_menu $RETTITLE_X
screen Kor_Sub
sleep 0.3
shot title-again

# --- music off, then a battle stays silent -----------------------------------
click $((667 + 5)) $((477 + 5))
sleep 0.2
click $((523 + 132)) $((183 + 29))
screen Kor_Main
if [ "$audio" = yes ]; then
  level=$(loudness 2)
  awk -v l="$level" 'BEGIN { exit !(l < 0.001) }' || fail "music plays although BGM OFF is checked (RMS $level)"
  echo "silent battle RMS $level"
fi
alive; e2e_menu $RETTITLE_X
screen Kor_Sub

# --- quit from the title -------------------------------------------------------
click $((523 + 132)) $((551 + 22))
e2e_wait_game 50 || fail "the game did not end after ゲーム終了"
status=$E2E_STATUS
[ "$status" = 0 ] || fail "the game ended with status $status: $(tail -5 "$work/game.log")"
grep -q '^BGM=1' "$work/game/Tarvo.ini" || fail "BGM OFF was not written to Tarvo.ini"
echo "played through: 1 passed, 0 failed"
