#!/usr/bin/env bash
# The real program in a real X display, driven by real X input: choose a
# character, deploy, fire, let the computer answer, surrender from the menu,
# answer the boxes, continue, return to the title, switch the music off, quit.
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

"$work/game/vantrel" >"$work/game.log" 2>&1 &
game=$!

alive() { kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly: $(tail -5 "$work/game.log")"; }

click() {  # x y, relative to the client origin (CX, CY)
  alive
  xdotool mousemove $((CX + $1)) $((CY + $2)) click 1
  sleep 0.15
}

shot() { import -window root "$work/$1.png"; }

# Waits until a window of the given client size is up; sets CX, CY (its
# client origin: below the menu bar when it has one).
screen() {  # width height
  e2e_window Vantrel "$1" "$2" || { alive; fail "no ${1}×${2} window"; }
}

capture_size() { stat -c %s "$pulse/capture.raw" 2>/dev/null || echo 0; }
loudness() {  # seconds → RMS of what the server played meanwhile
  local from to
  from=$(capture_size); sleep "$1"; to=$(capture_size)
  "$probe" rms "$pulse/capture.raw" "$from" "$to"
}

# The battle screen's menu bar: "ゲーム終了", "タイトルに戻る", "降伏する".
MENU_H=18 RETTITLE_X=118 SURRENDER_X=190

# --- title: choose character 0 ---------------------------------------------
screen 800 600
shot title
click $((523 + 132)) $((183 + 29))

# --- battle: deploy -----------------------------------------------------------
screen 809 602
sleep 1  # deployment begins on the first tick of the pacing timer
shot battle-start
if [ "$audio" = yes ]; then
  level=$(loudness 2)
  awk -v l="$level" 'BEGIN { exit !(l > 0.01) }' || fail "the battle music is not audible (RMS $level)"
  echo "battle music RMS $level"
fi
mapE_x=12 mapE_y=11 mapM_x=12 mapM_y=318
cell() { echo $(( $1 + 1 + $3 * 30 + 14 )) $(( $2 + 1 + $4 * 30 + 14 )); }
deploy="0,8 4,8 9,6 13,2 18,0 6,4 15,7"
for c in $deploy; do click $(cell $mapM_x $mapM_y ${c%,*} ${c#*,}); done
sleep 0.5
shot deployed
changed=$("$probe" cells "$work/battle-start.png" "$work/deployed.png" $((CX + mapM_x)) $((CY + mapM_y)) | sort | tr '\n' ' ')
expected=$(tr ' ' '\n' <<<"$deploy" | sort | tr '\n' ' ')
[ "$changed" = "$expected" ] || fail "deployment changed cells \"$changed\", expected \"$expected\""
changedE=$("$probe" cells "$work/battle-start.png" "$work/deployed.png" $((CX + mapE_x)) $((CY + mapE_y)))
[ -z "$changedE" ] || fail "the computer's map changed during deployment: $changedE"

# --- fire four shots, then the computer answers -----------------------------
sleep 2.5  # the banner "ゲームスタート" drops away
shot before-fire
fire="3,3 9,4 15,5 6,7"
for c in $fire; do click $(cell $mapE_x $mapE_y ${c%,*} ${c#*,}); done
sleep 0.3
shot fired
changed=$("$probe" cells "$work/before-fire.png" "$work/fired.png" $((CX + mapE_x)) $((CY + mapE_y)) | sort | tr '\n' ' ')
expected=$(tr ' ' '\n' <<<"$fire" | sort | tr '\n' ' ')
[ "$changed" = "$expected" ] || fail "firing changed cells \"$changed\", expected \"$expected\""
sleep 3  # up to four computer shots, one per 430 ms tick
shot answered
answered=$("$probe" cells "$work/fired.png" "$work/answered.png" $((CX + mapM_x)) $((CY + mapM_y)) | wc -l)
[ "$answered" -ge 1 ] || fail "the computer did not fire back"
echo "the computer fired at $answered cells"

# --- surrender from the menu, answer the result box -------------------------
xdotool mousemove $((CX + SURRENDER_X)) $((CY - MENU_H / 2)) click 1
e2e_window 戦闘結果 || { alive; fail "no window \"戦闘結果\""; }
box=$E2E_WID
sleep 0.3
shot you-lose
xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return
screen 800 600
sleep 0.3
shot continue
mean=$("$probe" mean "$work/continue.png" $((CX + 10)) $((CY + 10)) 40 40)
awk -v m="$mean" 'BEGIN { exit !(m < 10) }' || fail "the continue screen is not up (corner grey $mean)"

# --- continue: the same stage again, then back to the title -----------------
click $((184 + 89)) $((371 + 31))
screen 809 602
sleep 0.5
xdotool mousemove $((CX + RETTITLE_X)) $((CY - MENU_H / 2)) click 1
screen 800 600
sleep 0.3
shot title-again

# --- music off, then a battle stays silent -----------------------------------
click $((667 + 5)) $((477 + 5))
sleep 0.2
click $((523 + 132)) $((183 + 29))
screen 809 602
if [ "$audio" = yes ]; then
  level=$(loudness 2)
  awk -v l="$level" 'BEGIN { exit !(l < 0.001) }' || fail "music plays although BGM OFF is checked (RMS $level)"
  echo "silent battle RMS $level"
fi
xdotool mousemove $((CX + RETTITLE_X)) $((CY - MENU_H / 2)) click 1
screen 800 600

# --- quit from the title -------------------------------------------------------
click $((523 + 132)) $((551 + 22))
e2e_wait_game 50 || fail "the game did not end after ゲーム終了"
status=$E2E_STATUS
[ "$status" = 0 ] || fail "the game ended with status $status: $(tail -5 "$work/game.log")"
grep -q '^BGM=1' "$work/game/Tarvo.ini" || fail "BGM OFF was not written to Tarvo.ini"
echo "played through: 1 passed, 0 failed"
