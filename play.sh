#!/usr/bin/env bash
# Builds the game alone (installing only what that needs) and starts it:
# the program with its pictures and sounds, no tests, no benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Vantrel needs a graphical desktop (set DISPLAY) to start." >&2
  exit 1
fi
exec ./build/play/bin/vantrel
