#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first painted frame of the first
# window, for the game and for a bare Qt window built the same way, side by
# side in one run under Xvfb; plus each program's peak resident memory.
#   tools/bench-startup.sh [runs=20] [build-dir=build/release]
# Run it with QT_SCALE_FACTOR=2 in the environment for a high-density screen
# (both programs are then scaled; the screen is large enough for either).
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/e2e_lib.sh
runs=${1:-20}
bin=${2:-build/release}/bin
e2e_need Xvfb /usr/bin/time
e2e_setup --temp
e2e_start_x 1920x1400x24
e2e_home "$E2E_WORK/home"
export VANTREL_FIRST_PAINT_PROBE=1

measure() {  # program → one line per run: milliseconds and peak KiB
  local program=$1 i start paint kib out
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    out=$( { /usr/bin/time -f 'maxrss %M' "$program" ; } 2>&1 )
    paint=$(sed -n 's/^first-paint //p' <<<"$out")
    kib=$(sed -n 's/^maxrss //p' <<<"$out")
    echo "$(( (paint - start) / 1000 )) $kib"
  done
}

report() {  # name, lines of "µs KiB"
  sort -n | awk -v name="$1" '{ t[NR] = $1; m[NR] = $2 } END {
    printf "%-12s median %6.1f ms  min %6.1f ms  max %6.1f ms  peak RSS median %5.1f MB\n",
      name, t[int((NR + 1) / 2)] / 1000, t[1] / 1000, t[NR] / 1000, m[int((NR + 1) / 2)] / 1024 }'
}

measure "$bin/bare_window" | report "bare window"
measure "$bin/vantrel" | report "vantrel"
