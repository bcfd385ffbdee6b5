#!/usr/bin/env bash
# The real program on high-density screens: under Xvfb at QT_SCALE_FACTOR 1
# (the reference), 2 and 1.5 it starts, a player chooses an opponent and
# places the whole deployment by clicks at the scaled positions, and the
# title's artwork and the opponent's portrait are measured against the
# scale-1 screenshot blown up smoothly: they must carry finer detail than
# that (not blurred) and, at 2, must not be pixel-doubled.
#
#   high_density.sh <bin dir> <e2e_probe> <work dir>
# Exit 77: skipped (no Xvfb, xdotool or import).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 probe=$2 work=$3

e2e_need Xvfb xdotool import
e2e_setup "$work"
fail() { echo "FAIL: $*"; echo "screenshots in $work"; exit 1; }

# A screen large enough for the window at scale 2.
e2e_start_x 1920x1400x24
e2e_silent

alive() { kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly at scale $scale: $(tail -5 "$dir/game.log")"; }

# Waits for the game window to show the page at its designed size; sets
# CX, CY: the page's design origin on the screen, and E2E_SCALE: screen
# pixels per design pixel, the density.
screen() {  # page
  alive
  e2e_page "$1" 150 || fail "$E2E_WHY at scale $scale"
  [ "$PAGE_ZOOM" = 1.0000 ] || fail "$1 shown at zoom $PAGE_ZOOM at scale $scale, not at its designed size"
}

px() { e2e_px "$1"; }

click() {  # x y of the page as designed
  alive
  e2e_click "$1" "$2"
  sleep 0.15
}

shot() { import -window root "$dir/$1.png"; }

# One run of the game at one scale: title, opponent, deployment by clicks.
run() {
  scale=$1 dir=$work/scale-$1
  e2e_x_up || e2e_start_x 1920x1400x24
  e2e_program_dir "$bin" "$dir/game"
  # The window kept at the designed size, so that every page is shown at
  # zoom 1 and only the density differs between the runs.
  printf '[Window]\nWidth=809\nHeight=619\nFullScreen=0\n' >"$dir/game/Tarvo.ini"
  mkdir -p "$dir/home"
  E2E_DENSITY=$scale
  e2e_probe_pages "$dir/game.log"
  HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache QT_SCALE_FACTOR=$scale \
    "$dir/game/vantrel" >"$dir/game.log" 2>&1 &
  game=$!

  screen Kor_Sub
  sleep 0.5
  shot title
  echo "$CX $CY" >"$dir/title-origin"
  click $((523 + 132)) $((183 + 29))

  screen Kor_Main
  sleep 0.8
  shot battle-start
  echo "$CX $CY" >"$dir/battle-origin"
  local mapM_x=12 mapM_y=318 deploy="0,8 4,8 9,6 13,2 18,0 6,4 15,7" c changed expected first=yes
  cellclick() { click $((mapM_x + 1 + ${1%,*} * 30 + 14)) $((mapM_y + 1 + ${1#*,} * 30 + 14)); }
  for c in $deploy; do
    if [ "$first" = yes ]; then
      # Deployment begins on the first tick of the pacing timer, later on a
      # busy machine: the first placement is tried until it shows.
      first=no
      for _ in $(seq 30); do
        cellclick "$c"
        shot probe
        [ -n "$("$probe" cells "$dir/battle-start.png" "$dir/probe.png" \
                $((CX + $(px $mapM_x))) $((CY + $(px $mapM_y))) "$E2E_SCALE")" ] && break
        sleep 0.3
      done
    else
      cellclick "$c"
    fi
  done
  sleep 0.5
  shot deployed
  changed=$("$probe" cells "$dir/battle-start.png" "$dir/deployed.png" \
    $((CX + $(px $mapM_x))) $((CY + $(px $mapM_y))) "$E2E_SCALE" | sort | tr '\n' ' ')
  expected=$(tr ' ' '\n' <<<"$deploy" | sort | tr '\n' ' ')
  [ "$changed" = "$expected" ] || fail "at scale $scale the deployment changed cells \"$changed\", expected \"$expected\""

  kill "$game"; wait "$game" 2>/dev/null || true; game=""
}

run 1
ref=$work/scale-1
for s in 2 1.5; do
  run "$s"
  # Where: x y w h in logical pixels of the window's client area.
  check() {  # name shot origin-file x y w h
    local name=$1 file=$2 origin=$3 ox oy rx ry out ratio blocks
    read -r ox oy <"$dir/$origin"
    read -r rx ry <"$ref/$origin"
    out=$("$probe" sharpness "$dir/$file.png" $((ox + $(px "$4"))) $((oy + $(px "$5"))) "$(px "$6")" "$(px "$7")" \
          "$ref/$file.png" $((rx + $4)) $((ry + $5)) "$6" "$7")
    read -r ratio blocks <<<"$out"
    echo "scale $scale $name: detail ${ratio}x the smoothly blown-up 1x picture, uniform 2x2 blocks $blocks"
    awk -v r="$ratio" 'BEGIN { exit !(r > 1.15) }' || fail "the $name at scale $scale is blurred (detail ratio $ratio)"
    if [ "$scale" = 2 ]; then
      awk -v b="$blocks" 'BEGIN { exit !(b < 0.9) }' || fail "the $name at scale 2 is pixel-doubled (uniform blocks $blocks)"
    fi
  }
  check "title artwork" title title-origin 20 20 480 560
  check "portrait" battle-start battle-origin 594 6 215 443
done
echo "high density: 2 scales passed"
