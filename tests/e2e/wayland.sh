#!/usr/bin/env bash
# The game's window on a headless Wayland compositor (weston), as a native
# Wayland client: the screens title → battle → continue → title, the result
# panel and the quit question are all one top-level surface.
#
#   wayland.sh <wayland_run> <work dir>
# Exit 77: skipped (weston or Qt's Wayland plugin is missing).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
run=$1 work=$2

e2e_need weston
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "SKIP: qt6-wayland is not installed"; exit 77; }

e2e_setup "$work"
e2e_runtime_dir "$work/run"
e2e_home "$work"
unset DISPLAY PULSE_SERVER
e2e_start_weston

# A Wayland session as a desktop sets it up: Qt picks its Wayland plugin by
# itself, nobody names the platform.
unset QT_QPA_PLATFORM
status=0
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$E2E_WAYLAND WAYLAND_DEBUG=client \
  timeout 60 "$run" >"$work/run.log" 2>"$work/protocol.log" || status=$?
cat "$work/run.log"
[ "$status" = 0 ] || { echo "FAIL: the run ended with $status: $(grep wayland_run "$work/protocol.log")"; exit 1; }

# "-> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)"
mapfile -t toplevels < <(sed -n 's/.*-> xdg_surface@[0-9]*\.get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1/p' \
  "$work/protocol.log")
echo "top-level surfaces: ${toplevels[*]}"
[ -n "${toplevels[0]:-}" ] || { echo "FAIL: no top-level surface at all"; exit 1; }
# Object ids are reused once destroyed; count each creation.
[ "${#toplevels[@]}" = 1 ] ||
  { echo "FAIL: ${#toplevels[@]} top-level surfaces, expected the game window alone"; exit 1; }
echo "wayland: 1 passed, 0 failed"
