#!/usr/bin/env bash
# How long a player waits for the game on a fresh clone: ./play.sh in a new
# clone of this one (the Debian packages already present), from the command
# to the game's window on an X server of its own. Prints the seconds and the
# load average before and after; the clone and its build are removed.
#   tools/bench-play.sh [commit=HEAD]
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/e2e_lib.sh
commit=$(git rev-parse "${1:-HEAD}")
e2e_need Xvfb xdotool xwininfo xprop git
e2e_setup --temp
git clone -q --no-hardlinks . "$E2E_WORK/clone"
git -C "$E2E_WORK/clone" checkout -q "$commit"
e2e_start_x
e2e_home "$E2E_WORK/home"
e2e_silent

load_before=$(cut -d' ' -f1 /proc/loadavg)
start=$(date +%s.%N)
# A session of its own, so that a build cut short is stopped whole on exit.
# The game prints where it shows its title page into the same log.
e2e_probe_pages "$E2E_WORK/play.log"
setsid "$E2E_WORK/clone/play.sh" >"$E2E_WORK/play.log" 2>&1 &
game=$!
e2e_at_exit "kill -- -$game 2>/dev/null"
e2e_page Kor_Sub 6000 || e2e_die "$E2E_WHY: $(tail -5 "$E2E_WORK/play.log")"
end=$(date +%s.%N)
steps=$(grep -c '^\[[0-9]*/[0-9]*\]' "$E2E_WORK/play.log" || true)
awk -v a="$start" -v b="$end" -v l0="$load_before" -v l1="$(cut -d' ' -f1 /proc/loadavg)" -v n="$steps" \
  -v c="${commit:0:10}" 'BEGIN { printf "play.sh on a fresh clone of %s: the window after %.1f s (%d build steps; load average %s before, %s after)\n", c, b - a, n, l0, l1 }'
