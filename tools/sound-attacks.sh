#!/usr/bin/env bash
# Attacks on the game's sound through the real program under Xvfb with a
# private PulseAudio server, as recorded in docs/reliability.md.
#   tools/sound-attacks.sh [build-dir=build/dev]
#
# 1. Hostile files as the battle's music (snd/MainBGM.wav): an Ogg stream of
#    three hours' silence, a 50 MB WAV at 8 kHz, 8-bit mono (109 minutes).
#    For each, and for the game's own files: how long after the title's first
#    frame a click on a character shows the battle screen (the warm-up reads
#    the music ahead meanwhile), the peak resident memory, the music heard.
# 2. The sound server stopped during a battle and started again 2 s later:
#    what is heard before, while it is away and after (the music timer's
#    restart), and how the game ends when it is quit from the title.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/e2e_lib.sh
bin=$(cd "${1:-build/dev}/bin" && pwd)
e2e_need Xvfb xdotool xwininfo xprop pulseaudio sox
e2e_setup "$(mktemp -d /tmp/vantrel-sound-attacks.XXXXXX)"
work=$E2E_WORK
e2e_start_pulse "$work/pulse"
e2e_start_x
e2e_home "$work/home"

capture() { stat -c %s "$work/pulse/capture.raw" 2>/dev/null || echo 0; }
# The loudness of what the server played from byte $1 to the end so far.
level() {
  local from=$1 to
  to=$(capture)
  [ "$to" -gt "$from" ] || { echo 0; return; }
  tail -c +"$((from + 1))" "$work/pulse/capture.raw" | head -c "$((to - from))" |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}
program() {  # folder, then a command making snd/MainBGM.wav there (or nothing)
  rm -rf "$1"
  e2e_program_dir --each "$bin" "$1"
  if [ -n "${2:-}" ]; then rm "$1/snd/MainBGM.wav"; eval "$2"; fi
}
start() {  # folder: the game, until its title shows
  e2e_probe_pages "$1/out.log"
  "$1/vantrel" >"$1/out.log" 2>"$1/err.log" &
  game=$!
  e2e_page Kor_Sub 300 || e2e_die "$E2E_WHY"
}

echo "== 1. the battle's music replaced"
declare -A make=(
  [own]=""
  [ogg-3h-silence]="sox -n -r 44100 -c 2 -t ogg \"\$1/snd/MainBGM.wav\" trim 0 3:00:00"
  [wav-8k-50MB]="sox -n -r 8000 -b 8 -c 1 -t wav \"\$1/snd/MainBGM.wav\" synth 6553 sine 440 vol 0.3"
)
for name in own ogg-3h-silence wav-8k-50MB; do
  dir=$work/$name
  set -- "$dir"
  program "$dir" "${make[$name]}"
  size=$(stat -L -c %s "$dir/snd/MainBGM.wav")
  start "$dir"
  sleep 0.3  # the warm-up starts 50 ms after the first frame
  begun=$(date +%s%N)
  e2e_click $((523 + 132)) $((183 + 29))
  e2e_page Kor_Main 300 || e2e_die "$E2E_WHY"
  opened=$(( ($(date +%s%N) - begun) / 1000000 ))
  from=$(capture); sleep 3
  heard=$(level "$from")
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$game/status")
  kill "$game"; wait "$game" 2>/dev/null || true; game=""
  echo "$name ($size bytes): battle screen ${opened} ms after the click; peak memory ${peak} KiB; music RMS ${heard}"
done

echo "== 2. the sound server stopped during a battle and started again"
dir=$work/restart
program "$dir"
start "$dir"
sleep 1
e2e_click $((523 + 132)) $((183 + 29))
e2e_page Kor_Main 300 || e2e_die "$E2E_WHY"
from=$(capture); sleep 3
echo "before: RMS $(level "$from")"
tools/pulse-test-server.sh stop "$work/pulse" >/dev/null
sleep 2
kill -0 "$game" && echo "while away: the game runs"
tools/pulse-test-server.sh start "$work/pulse" >/dev/null
sleep 4
echo "after: RMS $(level 0) (the restarted server's capture, 4 s)"
# Back to the title through the menu, then its quit button.
e2e_menu 118
e2e_page Kor_Sub 300 || e2e_die "$E2E_WHY"
sleep 0.5
e2e_click $((523 + 132)) $((551 + 22))
status=0
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
e2e_wait_game 50 || { echo "did not end"; kill -9 "$game"; }
status=${E2E_STATUS:-killed}
echo "quit: status $status; stderr: $(wc -l <"$dir/err.log") lines"
echo "stderr of the other runs: $(cat "$work"/*/err.log | wc -l) lines"
