#!/usr/bin/env bash
# Times the game's renderer for zooms above twice the designed size: every
# picture (or those named) rendered from its vector source at `scale` times
# its designed size into an empty cache, one at a time, as the game asks for
# them when a page is shown at that scale (zoom 3 on a 2× screen is 6).
#
#   tools/bench-render.sh [scale] [build dir] [picture name...]
# Prints one line per picture: its name, the size rendered and the seconds.
set -euo pipefail
scale=${1:-6}
bin=${2:-build/release}/bin
shift $(( $# > 2 ? 2 : $# ))
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
[ -x "$bin/vantrel-render" ] || { echo "no $bin/vantrel-render: build first" >&2; exit 1; }

total=0
while read -r name svg width height _; do
  if [ $# -gt 0 ]; then
    wanted=0
    for want in "$@"; do [ "$want" = "$name" ] && wanted=1; done
    [ "$wanted" = 1 ] || continue
  fi
  w=$(awk -v d="$width" -v s="$scale" 'BEGIN { x = d * s; printf "%d", (x == int(x)) ? x : int(x) + 1 }')
  h=$(awk -v d="$height" -v s="$scale" 'BEGIN { x = d * s; printf "%d", (x == int(x)) ? x : int(x) + 1 }')
  start=$(date +%s.%N)
  "$bin/vantrel-render" --cache "$cache" --sources "$bin/svg" --job "$name" "${w}x${h}" >/dev/null
  seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
  total=$(awk -v a="$total" -v b="$seconds" 'BEGIN { printf "%.2f", a + b }')
  printf '%-28s %5dx%-5d %6s s\n' "$name" "$w" "$h" "$seconds"
done < <(sed -e 's/#.*//' "$bin"/svg/*/manifest.txt | awk 'NF >= 4 && $1 !~ /^icons\//')
echo "total $total s"
