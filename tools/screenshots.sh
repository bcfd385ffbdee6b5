#!/usr/bin/env bash
# Screenshots of every screen of the game, as a player sees them, into
# docs/screens/ (shown by docs/screens.md): the real windows with the real
# pictures on a private X display under a real window manager (openbox),
# silent; once in Japanese, the game as made, into docs/screens/, and once on
# an English desktop into docs/screens/en/. Then the real program's battle
# page in fullscreen on 1920 × 1080 and 3840 × 2160 displays under openbox,
# played by clicks at the page's zoom, photographed once its pictures are as
# sharp as the renderer makes them.
#   tools/screenshots.sh [build-dir=build/dev] [output=docs/screens]
# At another density: QT_SCALE_FACTOR=2 SCREENSHOT_SCREEN=1920x1400x24 tools/screenshots.sh build/dev /tmp/x
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/e2e_lib.sh
build=${1:-build/dev}
out=${2:-docs/screens}
tool=$build/tools/screens/vantrel_screens
[[ -x $tool ]] || tool=$build/bin/vantrel_screens
if [[ ! -x $tool ]]; then
  echo "build the tool first: cmake --build --preset dev --target vantrel_screens vantrel" >&2
  exit 1
fi

e2e_need Xvfb openbox xprop
e2e_setup --temp
e2e_start_x "${SCREENSHOT_SCREEN:-1280x1024x24}"
e2e_start_wm
e2e_runtime_dir "$E2E_WORK/run"
e2e_home "$E2E_WORK/home"
e2e_silent

for language in ja en; do
  folder=$out
  [ "$language" = ja ] || folder=$out/$language
  mkdir -p "$folder"
  rm -f "$folder"/*.png "$folder"/*.jpg
  env -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES QT_QPA_PLATFORM=xcb LANGUAGE=$language LANG=C.UTF-8 \
    "$tool" "$build/bin" "$folder"
done

# --- the battle page in fullscreen ---------------------------------------------
# The game kept fullscreen in its settings, a character chosen, the units
# placed and three shots fired by clicks, the mouse over the computer's map.
fullscreen_battle() {  # width height file
  local dir=$E2E_WORK/fullscreen-$1x$2 quiet=0
  e2e_start_x "$1x$2x24"
  e2e_start_wm
  e2e_program_dir "$build/bin" "$dir/game"
  printf '[Window]\nWidth=1011\nHeight=774\nFullScreen=1\n' >"$dir/game/Tarvo.ini"
  e2e_probe_pages "$dir/game.log"
  XDG_CACHE_HOME=$dir/cache env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$dir/game/vantrel" >"$dir/game.log" 2>&1 &
  game=$!
  e2e_page Kor_Sub 300 || e2e_die "$E2E_WHY"
  e2e_click 655 212
  e2e_page Kor_Main 300 || e2e_die "$E2E_WHY"
  sleep 1.5  # deployment begins on the first tick of the pacing timer
  local c
  for c in 2,6 9,4 15,1 4,2 5,2 12,7 17,5; do
    e2e_click $((12 + 1 + ${c%,*} * 30 + 15)) $((318 + 1 + ${c#*,} * 30 + 15)); sleep 0.15
  done
  sleep 2.6  # the banner drops away
  for c in 0,3 3,3 6,3; do
    e2e_click $((12 + 1 + ${c%,*} * 30 + 15)) $((11 + 1 + ${c#*,} * 30 + 15)); sleep 0.15
  done
  e2e_move $((12 + 1 + 8 * 30 + 15)) $((11 + 1 + 5 * 30 + 15))
  # Until the renderer has been idle for two seconds (two minutes at most).
  for _ in $(seq 1200); do
    if pgrep -P "$game" -f vantrel-render >/dev/null; then quiet=0; else quiet=$((quiet + 1)); fi
    [ "$quiet" -ge 20 ] && break
    sleep 0.1
  done
  import -window root "$out/$3"
  echo "$out/$3 (the battle page at zoom $PAGE_ZOOM)"
  kill "$game"; wait "$game" 2>/dev/null || true; game=""
}
if command -v openbox >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null; then
  fullscreen_battle 1920 1080 battle-fullscreen-1920x1080.png
  fullscreen_battle 3840 2160 battle-fullscreen-3840x2160.jpg
else
  echo "no fullscreen screenshots: they need openbox, xdotool and ImageMagick's import" >&2
fi
