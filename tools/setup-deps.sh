#!/usr/bin/env bash
# Installs the Debian packages a set of work needs; safe to run again: it
# installs only what is missing.
#   tools/setup-deps.sh [play|package|test]
# play     what building the game and running it need (./play.sh)
# package  play, and what tools/make-deb.sh needs to pack it
# test     everything: play, package, and the test and benchmark tools (./test.sh, the default)
set -euo pipefail

set_name=${1:-test}

# The compilers, Qt, the renderers of the pictures and sounds (zlib reads
# the compressed vector sources), the sound library; the fonts the pictures
# are drawn with and the game shows; Qt's window-system plugins, X11's and
# Wayland's; Qt's translation tools, which make the game's translations
# (lupdate and lrelease, and qt6-tools-dev for CMake's qt_add_translations).
PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins qt6-wayland qt6-l10n-tools qt6-tools-dev
  librsvg2-dev libcairo2-dev zlib1g-dev
  abcmidi fluidsynth musescore-general-soundfont-small sox
  libsdl2-dev libasound2-dev
  fonts-ipafont-gothic fonts-dejavu-core
)
PACKAGE_PACKAGES=(dpkg-dev fakeroot)
# Google Test and Benchmark; a sound server and its tools; X and Wayland
# servers, a window manager and the X tools that drive and look at the game;
# the sanitizers; the validators of the desktop files and of the package.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  pulseaudio pulseaudio-utils
  xvfb xdotool imagemagick weston openbox x11-utils
  clang libclang-rt-14-dev
  appstream desktop-file-utils time
  lintian
  python3
)

case $set_name in
  play) wanted=("${PLAY_PACKAGES[@]}") ;;
  package) wanted=("${PLAY_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}") ;;
  test) wanted=("${PLAY_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [play|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  line="apt-get install -y ${missing[*]}"
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q "${missing[@]}" >/dev/null
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    echo "Installing: ${missing[*]}"
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null
  else
    echo "Missing Debian packages. Run as root, then try again:"
    echo "  sudo $line"
    exit 1
  fi
fi
