#!/usr/bin/env bash
# Attacks on the game's sound through the real program under Xvfb with a
# private PulseAudio server, as recorded in docs/reliability.md.
#   tools/sound-attacks.sh [build-dir=build/dev]
#
# 1. Hostile files as the battle's music (snd/MainBGM.wav): an Ogg stream of
#    three hours' silence, a 50 MB WAV at 8 kHz, 8-bit mono (109 minutes).
#    For each, and for the game's own files: how long after the title's first
#    frame a click on a character shows the battle screen (the warm-up decodes
#    the music meanwhile), the peak resident memory, the music heard.
# 2. The sound server stopped during a battle and started again 2 s later:
#    what is heard before, while it is away and after (the music timer's
#    restart), and how the game ends when it is quit from the title.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:-build/dev}/bin" && pwd)
work=$(mktemp -d /tmp/vantrel-sound-attacks.XXXXXX)
tools/pulse-test-server.sh start "$work/pulse" >/dev/null
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  tools/pulse-test-server.sh stop "$work/pulse" >/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
export XDG_RUNTIME_DIR=$work/pulse PULSE_SERVER=unix:$work/pulse/pulse/native
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

capture() { stat -c %s "$work/pulse/capture.raw" 2>/dev/null || echo 0; }
# The loudness of what the server played from byte $1 to the end so far.
level() {
  local from=$1 to
  to=$(capture)
  [ "$to" -gt "$from" ] || { echo 0; return; }
  tail -c +"$((from + 1))" "$work/pulse/capture.raw" | head -c "$((to - from))" |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}
window() {  # width: the game's window of that width, up to 30 s; sets $id, $X, $Y
  local w
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      [ "$WIDTH" = "$1" ] && { id=$w; return 0; }
    done
    sleep 0.1
  done
  return 1
}
program() {  # folder, then a command making snd/MainBGM.wav there (or nothing)
  rm -rf "$1"; mkdir -p "$1/snd"
  cp "$bin/vantrel" "$bin/vantrel-sound.so" "$1/"; ln -s "$bin/img" "$1/img"
  for f in "$bin"/snd/*; do ln -s "$f" "$1/snd/"; done
  if [ -n "${2:-}" ]; then rm "$1/snd/MainBGM.wav"; eval "$2"; fi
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
  "$dir/vantrel" >"$dir/out.log" 2>"$dir/err.log" &
  game=$!
  window 800
  sleep 0.3  # the warm-up starts 50 ms after the first frame
  start=$(date +%s%N)
  xdotool mousemove $((X + 523 + 132)) $((Y + 183 + 29)) click 1
  window 809
  opened=$(( ($(date +%s%N) - start) / 1000000 ))
  from=$(capture); sleep 3
  heard=$(level "$from")
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$game/status")
  kill "$game"; wait "$game" 2>/dev/null || true; game=""
  echo "$name ($size bytes): battle screen ${opened} ms after the click; peak memory ${peak} KiB; music RMS ${heard}"
done

echo "== 2. the sound server stopped during a battle and started again"
dir=$work/restart
program "$dir"
"$dir/vantrel" >"$dir/out.log" 2>"$dir/err.log" &
game=$!
window 800
sleep 1
xdotool mousemove $((X + 523 + 132)) $((Y + 183 + 29)) click 1
window 809
from=$(capture); sleep 3
echo "before: RMS $(level "$from")"
tools/pulse-test-server.sh stop "$work/pulse" >/dev/null
sleep 2
kill -0 "$game" && echo "while away: the game runs"
tools/pulse-test-server.sh start "$work/pulse" >/dev/null
sleep 4
echo "after: RMS $(level 0) (the restarted server's capture, 4 s)"
# Back to the title through the menu, then its quit button.
xdotool mousemove $((X + 118)) $((Y + 9)) click 1
window 800
sleep 0.5
xdotool mousemove $((X + 523 + 132)) $((Y + 551 + 22)) click 1
status=0
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "did not end"; kill -9 "$game"; fi
wait "$game" || status=$?
game=""
echo "quit: status $status; stderr: $(wc -l <"$dir/err.log") lines"
echo "work files in $work"
