#!/usr/bin/env bash
# Screenshots of every screen of the game, as a player sees them, into
# docs/screens/ (shown by docs/screens.md): the real windows with the real
# pictures on a private X display, without a window manager, silent.
#   tools/screenshots.sh [build-dir=build/dev] [output=docs/screens]
# At another density: QT_SCALE_FACTOR=2 SCREENSHOT_SCREEN=1920x1400x24 tools/screenshots.sh build/dev /tmp/x
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
out=${2:-docs/screens}
tool=$build/tools/screens/vantrel_screens
[[ -x $tool ]] || tool=$build/bin/vantrel_screens
if [[ ! -x $tool ]]; then
  echo "build the tool first: cmake --build --preset dev --target vantrel_screens vantrel" >&2
  exit 1
fi

runtime=$(mktemp -d); chmod 700 "$runtime"
fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${SCREENSHOT_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$fd" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$runtime" "$fd"' EXIT
for _ in $(seq 100); do [[ -s $fd ]] && break; sleep 0.05; done
display=:$(head -n1 "$fd")

mkdir -p "$out"
rm -f "$out"/*.png
# No sound server is reached: the tool plays nothing.
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
  HOME="$runtime" XDG_CONFIG_HOME="$runtime/.config" \
  "$tool" "$build/bin" "$out"
