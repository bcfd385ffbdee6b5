#!/usr/bin/env bash
# Screenshots of every screen of the game, as a player sees them, into
# docs/screens/ (shown by docs/screens.md): the real windows with the real
# pictures on a private X display under a real window manager (openbox),
# silent.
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

mkdir -p "$out"
rm -f "$out"/*.png
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$tool" "$build/bin" "$out"
