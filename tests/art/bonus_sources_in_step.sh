#!/bin/sh
# The bonus pictures' SVGs are written by scripts from the characters' parts
# (assets/img/bonus/make_bonus.py and cg2_make.py, which read ../chara). The
# build renders only the committed SVGs, so a part or a script changed without
# running them again would leave the game showing the old pictures. This
# writes every SVG afresh into a temporary folder and compares it, byte for
# byte, with the committed one; an SVG in the folder that no script writes is
# reported as well.
#
#   bonus_sources_in_step.sh <assets/img/bonus folder>
set -eu
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$src/make_bonus.py" --out "$tmp"
python3 "$src/cg2_make.py" --out "$tmp"

status=0
for made in "$tmp"/*.svg; do
  name=$(basename "$made")
  if [ ! -f "$src/$name" ]; then
    echo "$name: written by the scripts but not committed"
    status=1
  elif ! cmp -s "$made" "$src/$name"; then
    echo "$name: differs from what the scripts write now"
    status=1
  fi
done
for kept in "$src"/*.svg; do
  name=$(basename "$kept")
  if [ ! -f "$tmp/$name" ]; then
    echo "$name: committed, but no script writes it"
    status=1
  fi
done
if [ "$status" != 0 ]; then
  echo "Run python3 assets/img/bonus/make_bonus.py and python3 assets/img/bonus/cg2_make.py, look at the"
  echo "pictures and commit the SVGs."
fi
exit "$status"
