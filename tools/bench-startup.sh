#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first painted frame of the first
# window, and the peak resident memory, of the game at scale 1, the game at
# QT_SCALE_FACTOR=2 and a bare Qt window built the same way, in one run under
# Xvfb. The three run in turn, round by round, each round in another order,
# so that a machine busier at one moment than another weighs on all three
# alike; each round gives two ratios (the game against the bare window, the
# game at scale 2 against itself at 1) and the script reports the median of
# each ratio over the rounds, beside each program's own figures. The game
# runs from a program folder of its own whose settings keep its window at
# the designed size (as a first start on a 1280 × 1024 screen opens it), so
# that at scale 1 and at 2 alike it shows its pages at zoom 1.
#   tools/bench-startup.sh [rounds=20] [build-dir=build/play]
# Any release build will do; the play preset's wants the bare window built:
#   cmake --preset play && cmake --build --preset play --target vantrel bare_window
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/e2e_lib.sh
rounds=${1:-20}
bin=${2:-build/play}/bin
e2e_need Xvfb /usr/bin/time
for program in vantrel bare_window; do
  [ -x "$bin/$program" ] || { echo "no $bin/$program: build it first (see the top of $0)" >&2; exit 1; }
done
e2e_setup --temp
e2e_start_x 1920x1400x24  # large enough for either window at scale 2
e2e_home "$E2E_WORK/home"
e2e_program_dir "$bin" "$E2E_WORK/game"
printf '[Window]\nWidth=809\nHeight=619\nFullScreen=0\n' >"$E2E_WORK/game/Tarvo.ini"
unset QT_SCALE_FACTOR
export VANTREL_FIRST_PAINT_PROBE=1

one() {  # name → "name µs KiB"
  local start out paint kib
  start=$(date +%s%N)
  case $1 in
    bare) out=$( { /usr/bin/time -f 'maxrss %M' "$bin/bare_window"; } 2>&1 ) ;;
    game) out=$( { /usr/bin/time -f 'maxrss %M' "$E2E_WORK/game/vantrel"; } 2>&1 ) ;;
    game@2) out=$( { QT_SCALE_FACTOR=2 /usr/bin/time -f 'maxrss %M' "$E2E_WORK/game/vantrel"; } 2>&1 ) ;;
  esac
  paint=$(sed -n 's/^first-paint //p' <<<"$out")
  kib=$(sed -n 's/^maxrss //p' <<<"$out")
  [ -n "$paint" ] || e2e_die "$1 printed no first frame: $(tail -3 <<<"$out")"
  echo "$1 $(( (paint - start) / 1000 )) $kib"
}

load_before=$(cut -d' ' -f1 /proc/loadavg)
order=(bare game game@2)
for ((r = 0; r < rounds; r++)); do
  for ((k = 0; k < 3; k++)); do
    echo "$r $(one "${order[(r + k) % 3]}")"
  done
done >"$E2E_WORK/runs"
load_after=$(cut -d' ' -f1 /proc/loadavg)

echo "start-up to the first frame: $rounds rounds of the three in turn (load average $load_before before, $load_after after)"
awk '
  function median(a, n,   i, j, t) {  # sorts a[1..n] in place
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { us[$2, $1] = $3; kib[$2, $1] = $4; rounds = $1 + 1 }
  END {
    split("bare game game@2", names, " ")
    label["bare"] = "bare window"; label["game"] = "vantrel"; label["game@2"] = "vantrel at 2"
    for (p = 1; p <= 3; p++) {
      name = names[p]
      for (r = 0; r < rounds; r++) { t[r + 1] = us[name, r] / 1000; m[r + 1] = kib[name, r] / 1024 }
      tm = median(t, rounds)
      printf "%-14s median %6.1f ms  min %6.1f ms  max %6.1f ms  peak RSS median %5.1f MB\n",
        label[name], tm, t[1], t[rounds], median(m, rounds)
    }
    for (r = 0; r < rounds; r++) { a[r + 1] = us["game", r] / us["bare", r]; b[r + 1] = us["game@2", r] / us["game", r] }
    printf "vantrel / bare window       median of the %d ratios %.2f (from %.2f to %.2f)\n", rounds, median(a, rounds), a[1], a[rounds]
    printf "vantrel at 2 / vantrel at 1 median of the %d ratios %.2f (from %.2f to %.2f)\n", rounds, median(b, rounds), b[1], b[rounds]
  }' "$E2E_WORK/runs"
