#!/usr/bin/env bash
# The game's window on a headless Wayland compositor (weston), as a native
# Wayland client: the screens title → battle → continue → title, the result
# panel and the quit question are all one top-level surface. Fullscreen (the
# toggle F11 runs) is asked of the compositor (xdg_toplevel.set_fullscreen)
# and the page is then placed for the output's size, as the game's page probe
# reports; the toggle again leaves fullscreen.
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
out_w=1280 out_h=1024
e2e_start_weston $out_w $out_h

# A Wayland session as a desktop sets it up: Qt picks its Wayland plugin by
# itself, nobody names the platform.
unset QT_QPA_PLATFORM
status=0
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$E2E_WAYLAND WAYLAND_DEBUG=client VANTREL_PAGE_PROBE=1 \
  timeout 60 "$run" >"$work/run.log" 2>"$work/protocol.log" || status=$?
cat "$work/run.log"
[ "$status" = 0 ] || { echo "FAIL: the run ended with $status: $(grep wayland_run "$work/protocol.log")"; exit 1; }

# "-> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)"
mapfile -t toplevels < <(sed -n 's/.*-> xdg_surface@[0-9]*\.get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1/p' \
  "$work/protocol.log")
echo "top-level surfaces: ${toplevels[*]}"
game=${toplevels[0]:-}
[ -n "$game" ] || { echo "FAIL: no top-level surface at all"; exit 1; }
# Object ids are reused once destroyed; count each creation.
[ "${#toplevels[@]}" = 1 ] ||
  { echo "FAIL: ${#toplevels[@]} top-level surfaces, expected the game window alone"; exit 1; }

# Fullscreen through the protocol, asked for on the game's own surface.
grep -q -- "-> $game\.set_fullscreen(" "$work/protocol.log" ||
  { echo "FAIL: fullscreen was not asked of the compositor ($game.set_fullscreen)"; exit 1; }
grep -q -- "-> $game\.unset_fullscreen(" "$work/protocol.log" ||
  { echo "FAIL: leaving fullscreen was not asked of the compositor ($game.unset_fullscreen)"; exit 1; }
# The title page, 800 × 600 as designed, placed for the whole output: the
# largest zoom that fits, centred.
read -r zoom want_w want_h < <(awk -v w=$out_w -v h=$out_h 'BEGIN {
  z = w / 800 < h / 600 ? w / 800 : h / 600; printf "%.4f %d %d\n", z, int(800 * z + 0.5), int(600 * z + 0.5) }')
placed=$(grep "^page Kor_Sub .* $zoom\$" "$work/run.log" | head -1 || true)
[ -n "$placed" ] || { echo "FAIL: no title page placed at zoom $zoom for the ${out_w}x$out_h output: $(grep '^page' "$work/run.log" | tr '\n' ';')"; exit 1; }
read -r _ _ px py pw ph _ <<<"$placed"
[ "$pw,$ph" = "$want_w,$want_h" ] && [ "$px,$py" = "$(( (out_w - pw) / 2 )),$(( (out_h - ph) / 2 ))" ] ||
  { echo "FAIL: the fullscreen title page is ${pw}x$ph at $px,$py, not ${want_w}x$want_h centred on ${out_w}x$out_h"; exit 1; }
echo "fullscreen: $placed"
echo "wayland: 1 passed, 0 failed"
