#!/usr/bin/env bash
# Quitting, again and again, in the real program under Xvfb with a real window
# manager (openbox) and the private PulseAudio server: from the title at once;
# from a battle while its music and effects play, by the menu's ゲーム終了 and
# はい; from a bonus picture viewer while its music plays, by closing its
# window and はい. Every run must end at once with status 0 and print nothing
# on stderr (no sound library complaining, no crash at exit). Last, SIGTERM on
# the title must end the game at once.
#
#   quit_soak.sh <bin dir> <pulse dir> <work dir> [quits per situation = 20]
# Exit 77: skipped (no Xvfb, xdotool, openbox or xprop).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 pulse=$2 work=$3 count=${4:-20}

e2e_need Xvfb xdotool xwininfo openbox xprop
e2e_setup "$work"
e2e_program_dir "$bin" "$work/game"
e2e_home "$work/home"
e2e_start_x
e2e_start_wm
if ! e2e_pulse "$pulse"; then
  echo "note: no PulseAudio test server ($E2E_WHY); quitting a silent game"
  e2e_runtime_dir "$work/run"
fi

failures=0 runs=0
alive() { kill -0 "$game" 2>/dev/null; }

# The game window showing this page; sets CX, CY for the clicks on it.
find_page() {  # page
  e2e_page "$1" 150 || { why=$E2E_WHY; return 1; }
}

click() { e2e_click "$1" "$2"; }  # x y of the page as designed

answer_yes() {  # はい is the question's default button
  e2e_panel QuitQuestion shown 150 || { why=$E2E_WHY; return 1; }
  e2e_panel_key Return 2>/dev/null
}

title() {
  find_page Kor_Sub && click $((523 + 132)) $((551 + 22))
}

battle() {
  find_page Kor_Sub || return 1
  click $((523 + 132)) $((183 + 29))
  find_page Kor_Main || return 1
  sleep 1.2  # the music is on; deployment begins on the first pacing tick
  # Two command units: each plays an effect over the music.
  click $((12 + 1 + 2 * 30 + 14)) $((318 + 1 + 8 * 30 + 14))
  click $((12 + 1 + 5 * 30 + 14)) $((318 + 1 + 6 * 30 + 14))
  e2e_menu 40  # ゲーム終了 in the menu bar
  answer_yes
}

viewer() {
  find_page Kor_Sub || return 1
  click $((523 + 132)) $((413 + 22))  # the gallery
  find_page Kor_OmakeMode || return 1
  sleep 0.3
  click $((41 + 65)) $((92 + 49))  # the first picture; its viewer plays the gallery music
  find_page Kor_OmakeCG0A || return 1
  sleep 0.8
  xdotool windowactivate "$E2E_WID" 2>/dev/null || true
  sleep 0.1
  xdotool key alt+F4 2>/dev/null  # the window manager asks the viewer to close
  answer_yes
}

run() {  # situation, run number
  local status=0 reason=""
  [ "$1" = viewer ] && printf '[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n' >"$work/game/Tarvo.ini"
  [ "$1" != viewer ] && rm -f "$work/game/Tarvo.ini"
  e2e_probe_pages "$work/out.log"
  "$work/game/vantrel" >"$work/out.log" 2>"$work/err.log" &
  game=$!
  why=""
  "$1" || reason="could not reach the quit in the $1: $why"
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  if alive; then
    [ -z "$reason" ] && reason="still running 5 s after quitting"
    import -window root "$work/fail-$1-$2.png" 2>/dev/null || true
    kill -9 "$game" 2>/dev/null || true
  fi
  wait "$game" || status=$?
  game=""
  [ -z "$reason" ] && [ "$status" != 0 ] && reason="exit status $status"
  [ -z "$reason" ] && [ -s "$work/err.log" ] && reason="stderr: $(head -3 "$work/err.log")"
  runs=$((runs + 1))
  if [ -n "$reason" ]; then
    failures=$((failures + 1))
    echo "FAIL: $1 #$2: $reason"
    cp "$work/err.log" "$work/fail-$1-$2.err"
  fi
}

# SIGTERM still ends the game at once once its sound is up (SDL would
# otherwise turn it into an event the game never reads).
sigterm() {
  local status=0 reason=""
  rm -f "$work/game/Tarvo.ini"
  e2e_probe_pages "$work/out.log"
  "$work/game/vantrel" >"$work/out.log" 2>"$work/err.log" &
  game=$!
  find_page Kor_Sub || reason="$why"
  sleep 1  # the audio device is open by now
  kill -TERM "$game" 2>/dev/null || true
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  if alive; then
    [ -z "$reason" ] && reason="still running 5 s after SIGTERM"
    kill -9 "$game" 2>/dev/null || true
  fi
  wait "$game" || status=$?
  game=""
  [ -z "$reason" ] && [ "$status" != 143 ] && reason="exit status $status, expected 143 (SIGTERM)"
  runs=$((runs + 1))
  [ -n "$reason" ] && { failures=$((failures + 1)); echo "FAIL: SIGTERM: $reason"; }
  return 0
}

start=$(date +%s)
for situation in title battle viewer; do
  for i in $(seq "$count"); do run "$situation" "$i"; done
done
sigterm
echo "quit soak: $runs quits, $failures failed, in $(( $(date +%s) - start )) s"
[ "$failures" = 0 ]
