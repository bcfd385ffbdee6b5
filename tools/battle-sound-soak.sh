#!/usr/bin/env bash
# A battle screen left waiting with its music on, in the real program under
# Xvfb with a private PulseAudio server: the resident memory every second and
# the processor time the game used. Prints the title's RSS, the peak, the RSS
# just after each restart of the music, and the share of a core over the
# window from minute 1 to minute 4; then what the server played: its level
# every 20 s and the pauses where the music ended and its timer started it
# again (python3 reads the capture).
#   tools/battle-sound-soak.sh [seconds=300] [build-dir=build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/e2e_lib.sh
seconds=${1:-300}
bin=$(cd "${2:-build/release}/bin" && pwd)
e2e_need Xvfb xdotool xwininfo xprop pulseaudio
e2e_setup "$(mktemp -d)"
work=$E2E_WORK
e2e_start_pulse "$work/pulse"
e2e_start_x
e2e_home "$work/home"
# A program folder of its own: the settings (the window's size among them)
# start empty and are not written into the build.
e2e_program_dir "$bin" "$work/game"
e2e_probe_pages "$work/out.log"
"$work/game/vantrel" >"$work/out.log" 2>"$work/err.log" &
game=$!
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$game/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
e2e_page Kor_Sub || e2e_die "$E2E_WHY"
sleep 3
title=$(rss)
e2e_click $((523 + 132)) $((183 + 29))
e2e_page Kor_Main || e2e_die "$E2E_WHY"
hz=$(getconf CLK_TCK)
peak=0 t0_ticks="" t0=""
for ((s = 1; s <= seconds; s++)); do
  sleep 1
  r=$(rss); [ "$r" -gt "$peak" ] && peak=$r
  echo "$s $r" >>"$work/rss.txt"
  if [ "$s" = 60 ]; then t0_ticks=$(ticks); t0=$(date +%s.%N); fi
  if [ "$s" = 240 ]; then
    cpu=$(awk -v a="$t0_ticks" -v b="$(ticks)" -v hz="$hz" -v t0="$t0" -v t1="$(date +%s.%N)" \
      'BEGIN { printf "%.3f", 100 * (b - a) / hz / (t1 - t0) }')
  fi
done
echo "title RSS ${title} KiB; battle peak ${peak} KiB over ${seconds} s"
awk '$1 == 70 || $1 == 80 || $1 == 150 || $1 == 230 || $1 % 60 == 0 { printf "  t=%ss %s KiB\n", $1, $2 }' "$work/rss.txt"
[ -n "${cpu:-}" ] && echo "processor: ${cpu} % of a core from minute 1 to minute 4"
[ -s "$work/err.log" ] && { echo "stderr:"; cat "$work/err.log"; }
if command -v python3 >/dev/null && [ -s "$work/pulse/capture.raw" ]; then
  python3 - "$work/pulse/capture.raw" <<'PY'
import array, math, sys
# s16le stereo at 44.1 kHz, from the moment the game opened its device (the
# title's warm-up): 0.1 s windows.
data = array.array("h", open(sys.argv[1], "rb").read())
window = 4410 * 2
rms = [math.sqrt(sum(v * v for v in data[i:i + window]) / window) / 32768
       for i in range(0, len(data) - window + 1, window)]
print("sound played: %.1f s" % (len(rms) / 10))
print("level every 20 s:", " ".join("%.3f" % (sum(rms[i:i + 200]) / len(rms[i:i + 200]))
                                   for i in range(0, len(rms), 200)))
quiet, start = [], None
for i, level in enumerate(rms + [1.0]):
    if level < 0.001 and start is None: start = i
    if level >= 0.001 and start is not None:
        if start > 0 and i < len(rms): quiet.append((start / 10, (i - start) / 10))
        start = None
print("pauses in the music (from s, for s):", " ".join("%.1f+%.1f" % q for q in quiet) or "none")
PY
fi
echo "samples in $work/rss.txt"
