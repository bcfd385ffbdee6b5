#!/usr/bin/env bash
# The game window at any size, in the real program on a 1920 × 1080 X
# display, with or without a window manager (openbox):
#  - a first start opens it larger than the designed 809 × 619: the largest
#    of 1, 1.25, 1.5, 1.75 and 2 times that fitting three quarters of the
#    screen, here 1.25 (1011 × 774);
#  - F11 makes it fullscreen, the screen's size, the page filling its height;
#    a whole match is deployed and fired there by clicks at the scaled
#    positions until the result box; F11 again gives back the size and place
#    from before; Alt+Enter does the same round trip;
#  - a resize by the window manager (or, bare, by the X server) rescales the
#    page; twenty page changes leave the window's size and place as they are;
#  - the size, and fullscreen when the game was left fullscreen, are kept:
#    the next start opens in that state.
# The window's place and size are read from the X server, the page's place
# and zoom from the game's page probe.
#
#   window_size.sh <bin dir> <e2e_probe> <work dir> <openbox|none>
# Exit 77: skipped (a tool is missing).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 probe=$2 work=$3 wm=$4

e2e_need Xvfb xdotool xwininfo xprop import convert
[ "$wm" = openbox ] && e2e_need openbox

e2e_setup "$work"
e2e_program_dir "$bin" "$work/game"
# All three characters cleared (the gallery is open), music and effects off;
# nothing yet about the window: a first start.
printf '[CLR]\nCH0=1\nCH1=1\nCH2=1\n[Sound]\nBGM=1\nSE=1\n' >"$work/game/Tarvo.ini"
e2e_start_x 1920x1080x24
e2e_home "$work/home"
e2e_runtime_dir "$work/run"
e2e_silent
[ "$wm" = openbox ] && e2e_start_wm
SW=1920 SH=1080

fail() { echo "FAIL ($wm): $*"; import -window root "$work/failed.png" 2>/dev/null || true; exit 1; }
alive() { e2e_alive || fail "the game ended unexpectedly: $(tail -5 "$work/game-$run.log")"; }

run=0
start() {
  run=$((run + 1))
  e2e_probe_pages "$work/game-$run.log"
  "$work/game/vantrel" >"$work/game-$run.log" 2>&1 &
  game=$!
}

# Waits for the page, after the first `after` page lines when given; sets
# CX, CY, E2E_SCALE, the page's PAGE_* and the window's WX WY WW WH.
page() {  # name [after]
  alive
  e2e_page "$1" 100 "${2:-0}" || fail "$E2E_WHY"
}

# Whether two numbers are within `tolerance` of each other.
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }'; }

fullscreen_state() { xprop -id "$E2E_WID" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }

# The window fills the screen and the page fills the window's height,
# centred, at the zoom that fits.
check_fullscreen() {  # what
  [ "$WX,$WY,${WW}x$WH" = "0,0,${SW}x$SH" ] ||
    fail "$1: the window is ${WW}x$WH at $WX,$WY, not the whole ${SW}x$SH screen"
  if [ "$wm" = openbox ]; then fullscreen_state || fail "$1: the window is not in the fullscreen state"; fi
  local designed=$2 dh=$3 zoom
  zoom=$(awk -v w="$SW" -v h="$SH" -v dw="$designed" -v dh="$dh" 'BEGIN { a = w / dw; b = h / dh; print (a < b ? a : b) }')
  near "$PAGE_ZOOM" "$zoom" 0.002 || fail "$1: $PAGE at zoom $PAGE_ZOOM, expected $zoom"
  near "$PAGE_H" "$SH" 1 || fail "$1: $PAGE is $PAGE_H high, not the screen's $SH"
  near "$PAGE_X" $(( (SW - PAGE_W) / 2 )) 1 || fail "$1: $PAGE at x $PAGE_X is not centred"
  echo "$1: fullscreen ${WW}x$WH, $PAGE ${PAGE_W}x$PAGE_H at $PAGE_X,$PAGE_Y, zoom $PAGE_ZOOM"
}

# The window at this size and place, and not fullscreen.
check_window() {  # what size place
  [ "${WW}x$WH" = "$2" ] || fail "$1: the window is ${WW}x$WH, expected $2"
  [ "$WX,$WY" = "$3" ] || fail "$1: the window is at $WX,$WY, expected $3"
  if [ "$wm" = openbox ] && fullscreen_state; then fail "$1: the window is still in the fullscreen state"; fi
  echo "$1: ${WW}x$WH at $WX,$WY, $PAGE at zoom $PAGE_ZOOM"
}

# Presses keys on the game window and waits for the page to be placed anew.
press() {  # keys
  local before
  before=$(e2e_page_count)
  alive
  xdotool windowfocus "$E2E_WID" 2>/dev/null || true
  xdotool key "$1"
  page "$PAGE" "$before"
  sleep 0.3  # the window manager's last configure
  e2e_page "$PAGE" 10 "$before" || fail "$E2E_WHY"
}

click() { alive; e2e_click "$1" "$2"; sleep 0.12; }

# The battle page's menu bar is drawn at the page's zoom like everything
# else: its three commands' text ends about 222 design pixels from the
# page's left edge at every zoom (the font's pixel size is rounded, so a
# little less at some zooms).
menu_problems=""
check_menu() {  # what
  local shot=$work/menu.png top=$((WY + PAGE_Y)) h box end problem
  h=$((CY - top - $(e2e_px 3)))  # above the bar's bottom line
  sleep 0.3
  import -window root "$shot"
  box=$(convert "$shot" -crop "${PAGE_W}x$h+$((WX + PAGE_X))+$top" +repage -colorspace gray -threshold 60% -format %@ info:)
  end=$(awk -v b="$box" -v s="$E2E_SCALE" 'BEGIN { split(b, a, /[x+]/); printf "%.0f", (a[1] + a[3]) / s }')
  if near "$end" 222 16; then
    echo "$1: the menu bar's text ends at $end design pixels at zoom $PAGE_ZOOM"
  else
    menu_checks=$((menu_checks + 1))
    cp "$shot" "$work/menu-$menu_checks.png"
    problem="$1: the menu bar's text ends at $end design pixels at zoom $PAGE_ZOOM, not about 222: it is not drawn at the page's zoom (menu-$menu_checks.png)"
    echo "FAIL ($wm): $problem"
    menu_problems+="$problem; "
  fi
}
menu_checks=0

# The battle page's maps: design x y of a map's top-left corner.
mapE_x=12 mapE_y=11 mapM_x=12 mapM_y=318
cell_click() { click $(($1 + 1 + $3 * 30 + 15)) $(($2 + 1 + $4 * 30 + 15)); }  # map x y, col row
# Screenshots compared cell by cell: BMP, the quickest to write and read.
shot() { import -window root "$work/$1.bmp"; }
cells() {  # before after map-x map-y: the cells whose pictures differ
  "$probe" cells "$work/$1.bmp" "$work/$2.bmp" $((CX + $(e2e_px "$3"))) $((CY + $(e2e_px "$4"))) "$E2E_SCALE"
}
result_box() { { e2e_panel_up ResultBox && echo up; } || true; }

# A whole match at the page's present zoom: the seven units placed side by
# side (the computer finds them sooner), then shots at the computer's map,
# four at a time, until the result box. What each click did is read from
# screenshots: the clicked cells must change, no other.
match() {
  local deploy="6,4 7,4 8,4 9,4 10,4 11,4 12,4" c changed expected order=() left clicked=" " fired=0 i batch box=""
  shot battle-start
  # Deployment begins on the first tick of the pacing timer: the first unit
  # is tried until it shows.
  for _ in $(seq 20); do
    cell_click $mapM_x $mapM_y 6 4
    sleep 0.3
    shot probe
    [ -n "$(cells battle-start probe $mapM_x $mapM_y)" ] && break
  done
  for c in ${deploy#* }; do cell_click $mapM_x $mapM_y "${c%,*}" "${c#*,}"; done
  sleep 0.3
  shot deployed
  changed=$(cells battle-start deployed $mapM_x $mapM_y | sort | tr '\n' ' ')
  expected=$(tr ' ' '\n' <<<"$deploy" | sort | tr '\n' ' ')
  [ "$changed" = "$expected" ] || fail "deployment at zoom $PAGE_ZOOM changed cells \"$changed\", expected \"$expected\""
  echo "deployed by clicks at zoom $PAGE_ZOOM: $changed"
  sleep 2.5  # the banner "ゲームスタート" drops away
  e2e_move 700 300  # over the portrait: no cue on either map
  shot before-fire
  # Every other cell first, so that the units are found sooner.
  for i in $(seq 0 170); do (( (i % 19 + i / 19) % 2 == 0 )) && order+=("$((i % 19)),$((i / 19))"); done
  for i in $(seq 0 170); do (( (i % 19 + i / 19) % 2 == 1 )) && order+=("$((i % 19)),$((i / 19))"); done
  local start=$SECONDS
  while [ "${#order[@]}" -gt 0 ] && [ $((SECONDS - start)) -lt 240 ]; do
    batch=("${order[@]:0:4}")
    for c in "${batch[@]}"; do cell_click $mapE_x $mapE_y "${c%,*}" "${c#*,}"; clicked+="$c "; done
    e2e_move 700 300
    sleep 0.2
    shot fired
    # The match's end shows the computer's units too: no more checks then.
    box=$(result_box)
    [ -n "$box" ] && break
    changed=" $(cells before-fire fired $mapE_x $mapE_y | tr '\n' ' ')"
    for c in $changed; do
      [[ $clicked == *" $c "* ]] || fail "firing at zoom $PAGE_ZOOM changed cell $c, which was never clicked"
    done
    left=()
    for c in "${order[@]}"; do [[ $changed == *" $c "* ]] || left+=("$c"); done
    fired=$((fired + ${#order[@]} - ${#left[@]}))
    order=("${left[@]}")
    sleep 0.5  # the computer answers, one shot every 430 ms
    box=$(result_box)
    [ -n "$box" ] && break
  done
  [ -n "$box" ] || for _ in $(seq 50); do box=$(result_box); [ -n "$box" ] && break; sleep 0.1; done
  [ -n "$box" ] || fail "no result box after $fired shots"
  [ "$fired" -ge 4 ] || fail "only $fired shots were taken"
  sleep 0.3
  import -window root "$work/result.png"
  echo "the match ended after $fired shots by clicks at zoom $PAGE_ZOOM, in $((SECONDS - start)) s of firing"
  e2e_panel_key Return
}

# Back to the title from wherever a match left the game.
to_title() {
  for _ in $(seq 10); do
    e2e_last_page
    case $PAGE in
      Kor_Sub) page Kor_Sub; return ;;
      Kor_Continue) page Kor_Continue; click $((421 + 89)) $((371 + 31)) ;;  # No
      Kor_Main) page Kor_Main; sleep 0.3; e2e_menu 118 ;;                   # タイトルに戻る
      Kor_OmakeCG*) page "$PAGE"; click 400 300 ;;
    esac
    sleep 0.5
  done
  fail "the title did not come back (last page $PAGE)"
}

# ---- a first start: larger than the designed size ----------------------------
start
page Kor_Sub
first_size="${WW}x$WH" first_pos="$WX,$WY"
[ "$WW" -gt 809 ] && [ "$WH" -gt 619 ] || fail "a first start on ${SW}x$SH opened ${WW}x$WH, not larger than 809x619"
near "$WW" 1011 1 && near "$WH" 774 1 || fail "a first start on ${SW}x$SH opened ${WW}x$WH, not 1.25 times 809x619"
near "$PAGE_ZOOM" 1.2637 0.002 || fail "the title at zoom $PAGE_ZOOM in a ${WW}x$WH window"
echo "first start: ${WW}x$WH at $WX,$WY, the title at zoom $PAGE_ZOOM"

click $((523 + 132)) $((183 + 29))
page Kor_Main
check_window "the battle page" "$first_size" "$first_pos"
check_menu "the battle page at a first start"

# ---- F11: fullscreen, a whole match, F11 back ------------------------------------
press F11
check_fullscreen "F11" 809 619
check_menu "the battle page in fullscreen"
match
to_title
press F11
check_window "F11 again" "$first_size" "$first_pos"

# ---- Alt+Enter: the same round trip --------------------------------------------------
press alt+Return
check_fullscreen "Alt+Enter" 800 600
press alt+Return
check_window "Alt+Enter again" "$first_size" "$first_pos"

# ---- a resize from outside rescales the page ----------------------------------------
before=$(e2e_page_count) zoom_before=$PAGE_ZOOM
xdotool windowsize "$E2E_WID" 1400 900
page Kor_Sub "$before"
sleep 0.5
page Kor_Sub "$before"
[ "${WW}x$WH" = 1400x900 ] || fail "the window is ${WW}x$WH after a resize to 1400x900"
near "$PAGE_ZOOM" 1.5 0.002 || fail "the title at zoom $PAGE_ZOOM in a 1400x900 window (was $zoom_before)"
echo "resized: ${WW}x$WH, the title at zoom $PAGE_ZOOM (was $zoom_before)"

# ---- twenty page changes leave the window as it is ----------------------------------
size="${WW}x$WH" pos="$WX,$WY" changes=0
changed() {  # page, what
  page "$1"
  [ "${WW}x$WH" = "$size" ] || fail "$2: the window changed its size from $size to ${WW}x$WH"
  [ "$WX,$WY" = "$pos" ] || fail "$2: the window moved from $pos to $WX,$WY"
  changes=$((changes + 1))
}
for round in 1 2; do
  click 655 212; changed Kor_Main "$round: title → battle"
  sleep 0.3; e2e_menu 118; changed Kor_Sub "$round: battle → title"
  click 655 212; changed Kor_Main "$round: title → battle"
  [ "$round" = 1 ] && check_menu "the battle page in a resized window"
  sleep 0.5; e2e_menu 190
  box=""
  for _ in $(seq 100); do box=$(result_box); [ -n "$box" ] && break; sleep 0.1; done
  [ -n "$box" ] || fail "no result box after a click on 降伏する at its place at zoom $PAGE_ZOOM. ${menu_problems:-}"
  e2e_panel_key Return
  changed Kor_Continue "$round: surrender → continue"
  click 273 402; changed Kor_Main "$round: continue → battle"
  sleep 0.3; e2e_menu 118; changed Kor_Sub "$round: battle → title"
  click 655 435; changed Kor_OmakeMode "$round: title → gallery"
  click 106 141; changed Kor_OmakeCG0A "$round: gallery → page"
  click 400 300; changed Kor_OmakeMode "$round: page → gallery"
  click 706 550; changed Kor_Sub "$round: gallery → title"
done
echo "$changes page changes: the window stayed ${size} at $pos"

# ---- the size is kept: the next start opens at it ------------------------------------
click 655 573  # ゲーム終了
e2e_wait_game 50 || fail "the game did not end"
[ "$E2E_STATUS" = 0 ] || fail "the game ended with status $E2E_STATUS"
start
page Kor_Sub
[ "${WW}x$WH" = "$size" ] || fail "the restarted game opened ${WW}x$WH, not the kept $size"
echo "restart: ${WW}x$WH at $WX,$WY"

# ---- left fullscreen: the next start opens fullscreen, F11 gives the kept size --------
press F11
check_fullscreen "F11 before quitting" 800 600
click 655 573
e2e_wait_game 50 || fail "the game did not end in fullscreen"
[ "$E2E_STATUS" = 0 ] || fail "the game ended with status $E2E_STATUS"
start
page Kor_Sub
sleep 0.3
page Kor_Sub
check_fullscreen "restart in fullscreen" 800 600
press F11
[ "${WW}x$WH" = "$size" ] || fail "leaving the kept fullscreen gave ${WW}x$WH, not the kept $size"
echo "out of the kept fullscreen: ${WW}x$WH at $WX,$WY"
click 655 573
e2e_wait_game 50 || fail "the game did not end"
[ -z "$menu_problems" ] || fail "$menu_problems"
echo "window size ($wm): 1 passed, 0 failed"
