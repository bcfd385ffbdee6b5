#!/usr/bin/env bash
# Every translation is complete and in step with the code: lupdate, run over
# the game's sources exactly as the build's update_translations runs it, on
# a copy of each .ts file, finds no text the file lacks (it would come out
# unfinished), no text the code no longer has (vanished or obsolete) and no
# empty translation.
#   translations_complete.sh <lupdate> <project.cmake> <GenerateLUpdateProject.cmake> <ts>... -- <lupdate options>...
set -euo pipefail
lupdate=$1 project=$2 generator=$3
shift 3
ts_files=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do ts_files+=("$1"); shift; done
[ $# -gt 0 ] && shift
[ ${#ts_files[@]} -gt 0 ] || { echo "no translations given"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator"

status=0
for ts in "${ts_files[@]}"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -project "$work/project.json" "$@" -ts "$work/$name" 2>"$work/lupdate.log" || {
    cat "$work/lupdate.log"; exit 1; }
  for kind in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$kind\"" "$work/$name" || true)
    if [ "$count" -gt 0 ]; then
      echo "$name: $count $kind translation(s):"
      grep -B3 "type=\"$kind\"" "$work/$name" | grep '<source>' | sed 's/^ */  /'
      status=1
    fi
  done
  empty=$(grep -c '<translation></translation>' "$work/$name" || true)
  if [ "$empty" -gt 0 ]; then
    echo "$name: $empty empty translation(s)"
    status=1
  fi
  messages=$(grep -c '<message' "$work/$name" || true)
  [ "$status" -ne 0 ] || echo "$name: all $messages texts translated"
done
exit $status
