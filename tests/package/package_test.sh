#!/usr/bin/env bash
# The Debian packages as a player meets them. Builds them (tools/make-deb.sh:
# vantrel, the program, and vantrel-data, its pictures and sounds), checks
# them with lintian and checks how the files are split between them, installs
# both with apt-get, checks that together they take at most 48 MB installed
# and prints their sizes, lets a normal user created for the test play under
# Xvfb, then purges both and compares the files of /usr before and after. It installs into the running system, so it runs only
# as root (CI's throw-away machine); otherwise it says so and skips.
#   tests/package/package_test.sh [work dir]
#   (VANTREL_DEBS: the two built .deb files to test instead, program first)
# Exit 77: skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source tests/e2e/e2e_lib.sh
work=${1:-$root/build/package-test}
packages=(vantrel vantrel-data)

if [ "$(id -u)" != 0 ]; then
  echo "SKIP: the package test installs into the system and must run as root"
  exit 77
fi
e2e_need lintian apt-get Xvfb xdotool xwininfo xprop import compare useradd setpriv
for package in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed; then
    echo "FAIL: a $package package is already installed; remove it first (apt-get remove --purge ${packages[*]})"
    exit 1
  fi
done

e2e_setup "$work"
chmod 755 "$work"
user=vantrel-test-$$
runtime="" installed=no
fail() { echo "FAIL: $*" | tee "$work/failed"; echo "screenshots and logs in $work"; exit 1; }
cleanup() {
  [ -n "$runtime" ] && rm -rf "$runtime"
  id "$user" >/dev/null 2>&1 && userdel -r "$user" >/dev/null 2>&1 || true
  if [ "$installed" = yes ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove --purge -y -q "${packages[@]}" >/dev/null 2>&1 || true
  fi
}
e2e_at_exit cleanup

# --- build and check ---------------------------------------------------------
read -r -a debs <<<"${VANTREL_DEBS:-}"
if [ "${#debs[@]}" = 0 ]; then
  echo "== tools/make-deb.sh =="
  tools/make-deb.sh >"$work/make-deb.log" 2>&1 || fail "tools/make-deb.sh: $(tail -20 "$work/make-deb.log")"
  mapfile -t debs < <(tail -2 "$work/make-deb.log" | sed "s|^|$root/|")
fi
[ "${#debs[@]}" = 2 ] || fail "expected two packages, got: ${debs[*]}"
deb=${debs[0]} data=${debs[1]}
for f in "$deb" "$data"; do [ -f "$f" ] || fail "no package at $f"; done
version=$(dpkg-deb -f "$deb" Version)
case $(basename "$deb") in
  "vantrel_${version}_$(dpkg --print-architecture).deb") ;;
  *) fail "$(basename "$deb") is not named vantrel_<version>_<arch>.deb" ;;
esac
[ "$(basename "$data")" = "vantrel-data_${version}_all.deb" ] ||
  fail "$(basename "$data") is not named vantrel-data_${version}_all.deb"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "vantrel-data is not Architecture: all"
echo "== lintian $(basename "$deb") $(basename "$data") =="
lintian --fail-on error,warning --info "$deb" "$data" | tee "$work/lintian.log" ||
  fail "lintian reports errors or warnings"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in "vantrel-data (= $version)" fonts-ipafont-gothic qt6-qpa-plugins libqt6widgets6 libc6; do
  grep -qF "$needed" <<<"$depends" || fail "vantrel's Depends lacks $needed: $depends"
done
data_depends=$(dpkg-deb -f "$data" Depends)
[ "$data_depends" = "vantrel (= $version)" ] || fail "vantrel-data depends on \"$data_depends\", not on vantrel (= $version)"
for tool_only in cmake ninja-build lintian xvfb xdotool libgtest googletest '-dev\b'; do
  ! grep -qE -e "$tool_only" <<<"$depends $data_depends" || fail "Depends names a build or test tool ($tool_only): $depends"
done
# The split: every file below share/games/vantrel in the data package, the
# same on every architecture; nothing else there but its own notes.
# (Listed once into a file: grep -q, ending at its first match, would cut a
# listing short, which pipefail takes for a failure.)
contents() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }'; }
contents "$data" >"$work/data-contents"
contents "$deb" >"$work/program-contents"
misplaced=$(grep -vE '^/usr/share/(games/vantrel|doc/vantrel-data|lintian/overrides/vantrel-data)/?' "$work/data-contents" || true)
[ -z "$misplaced" ] || fail "vantrel-data holds files outside the data folder: $(head -3 <<<"$misplaced")"
misplaced=$(grep -E '^/usr/share/games/' "$work/program-contents" || true)
[ -z "$misplaced" ] || fail "vantrel holds files of the data folder: $(head -3 <<<"$misplaced")"
grep -q '^/usr/share/games/vantrel/img/' "$work/data-contents" || fail "vantrel-data holds no pictures"
# The translations, the picture store (each language's pictures in it) and
# the vector sources are data, beside the rest.
for f in /usr/share/games/vantrel/translations/vantrel_en.qm /usr/share/games/vantrel/img/pictures.rcc \
         /usr/share/games/vantrel/svg/en/ui/title-back.svg; do
  grep -qxF "$f" "$work/data-contents" || fail "vantrel-data does not hold $f"
done

# --- install -------------------------------------------------------------------
listing() { find /usr -xdev \( -type f -o -type l \) 2>/dev/null | LC_ALL=C sort; }
listing >"$work/usr-before"
export DEBIAN_FRONTEND=noninteractive
# Another apt-get or dpkg at work holds the lock: wait for it rather than fail.
apt_get() { apt-get -o DPkg::Lock::Timeout=300 "$@"; }
if ! apt_get install -y -q "$deb" "$data" >"$work/apt-install.log" 2>&1; then
  # A machine that never fetched the package lists cannot resolve the dependencies.
  apt_get update -q >/dev/null
  apt_get install -y -q "$deb" "$data" >"$work/apt-install.log" 2>&1 ||
    fail "apt-get install: $(tail -5 "$work/apt-install.log")"
fi
installed=yes
dpkg -L "${packages[@]}" | LC_ALL=C sort -u >"$work/package-files"
# What a player's disk gives to the game (dpkg's own figure, in KiB): both
# packages together at most 48 MB, a megabyte counted as dpkg's figures are,
# 1,048,576 bytes (49,152 KiB). And what a player downloads.
sizes=$(dpkg-query -W -f='${Package} ${Installed-Size}\n' "${packages[@]}")
total=$(awk '{ s += $2 } END { print s }' <<<"$sizes")
download=$(($(stat -c %s "$deb") + $(stat -c %s "$data")))
mib() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
echo "installed size: $(tr '\n' ' ' <<<"$sizes")KiB; together $total KiB ($(mib $((total * 1024))) MB)"
echo "download: $(stat -c %s "$deb") + $(stat -c %s "$data") bytes; together $(mib "$download") MB"
[ "$total" -le $((48 * 1024)) ] || fail "both packages install $total KiB, more than 48 MB (49,152 KiB)"
[ "$download" -le $((25 * 1048576)) ] || fail "both packages are $download bytes to download, more than 25 MB"
for f in /usr/games/vantrel /usr/lib/games/vantrel/vantrel /usr/lib/games/vantrel/vantrel-sound.so \
         /usr/share/games/vantrel/img/Stage1-FG_M.bmp \
         /usr/share/games/vantrel/snd/MainBGM.wav /usr/share/man/man6/vantrel.6.gz \
         /usr/share/doc/vantrel/copyright /usr/share/doc/vantrel/changelog.gz \
         /usr/share/applications/org.vantrel.Vantrel.desktop /usr/share/metainfo/org.vantrel.Vantrel.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/org.vantrel.Vantrel.png; do
  [ -e "$f" ] || fail "$f is not installed"
done
# The program finds its pictures and sounds beside itself.
[ "$(readlink -f /usr/lib/games/vantrel/img)" = /usr/share/games/vantrel/img ] || fail "img/ beside the program does not lead to the data folder"
[ "$(readlink -f /usr/lib/games/vantrel/snd)" = /usr/share/games/vantrel/snd ] || fail "snd/ beside the program does not lead to the data folder"
[ "$(readlink -f /usr/lib/games/vantrel/translations)" = /usr/share/games/vantrel/translations ] ||
  fail "translations/ beside the program does not lead to the data folder"
[ -f /usr/lib/games/vantrel/translations/vantrel_en.qm ] || fail "the English translation is not found beside the program"
appstreamcli validate --no-net /usr/share/metainfo/org.vantrel.Vantrel.metainfo.xml >"$work/appstream.log" 2>&1 ||
  fail "the installed metainfo does not validate: $(cat "$work/appstream.log")"
desktop-file-validate /usr/share/applications/org.vantrel.Vantrel.desktop || fail "the installed desktop entry does not validate"
listing >"$work/usr-installed"

# --- play as a normal user ------------------------------------------------------
useradd --create-home --shell /bin/sh "$user"
home=$(getent passwd "$user" | cut -d: -f6)
runtime=$(mktemp -d) && chown "$user" "$runtime" && chmod 700 "$runtime"
e2e_start_x
# The user's own environment, as a login gives it: no XDG_CONFIG_HOME, so
# ~/.config. setpriv and env replace themselves, so $game is the game.
setpriv --reuid="$user" --regid="$user" --init-groups \
  env -i HOME="$home" USER="$user" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
  DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 VANTREL_PAGE_PROBE=1 \
  vantrel >"$work/game.log" 2>&1 &
game=$!
e2e_probe_pages "$work/game.log"

alive() { kill -0 "$game" 2>/dev/null || fail "the game ended: $(tail -5 "$work/game.log")"; }
# Waits for the game window to show the page; sets CX, CY (the page's
# design origin on the screen, below the menu bar on the battle page).
screen() {  # page
  # A loaded machine may take half a minute to show it.
  e2e_page "$1" 600 && return
  alive
  import -window root "$work/no-window.png" 2>/dev/null || true
  fail "$E2E_WHY"
}
click() { alive; e2e_click "$1" "$2"; sleep 0.15; }

# The title: BGM OFF goes into the user's own settings file.
screen Kor_Sub
import -window root "$work/title.png"
click $((667 + 5)) $((477 + 5))
settings=$home/.config/Vantrel/Tarvo.ini
for _ in $(seq 200); do grep -qs '^BGM=1' "$settings" && break; sleep 0.1; done
grep -qs '^BGM=1' "$settings" || fail "BGM OFF did not write BGM=1 into $settings"
[ "$(stat -c %U "$settings")" = "$user" ] || fail "$settings does not belong to $user"

# A battle against the first opponent takes a command unit on the player's map.
click $((523 + 132)) $((183 + 29))
screen Kor_Main
# Deployment begins on the first tick of the pacing timer; a click before it
# is ignored. So up to five cells of row 4 are tried, one after the other,
# until one of them shows a unit.
crop() {  # design x y, file: the inside of a cell
  local side
  side=$(e2e_px 24)
  import -window root -crop "${side}x$side+$((CX + $(e2e_px "$1")))+$((CY + $(e2e_px "$2")))" +repage "$3"
}
cell_y=$((318 + 1 + 4 * 30 + 3))  # inside the grid lines
columns="5 7 9 11 13"
for c in $columns; do crop $((12 + 1 + c * 30 + 3)) $cell_y "$work/cell-$c-before.png"; done
placed=""
for c in $columns; do
  sleep 1
  click $((12 + 1 + c * 30 + 14)) $((cell_y + 11))
  for _ in $(seq 10); do
    sleep 0.3
    for tried in $columns; do
      crop $((12 + 1 + tried * 30 + 3)) $cell_y "$work/cell-$tried-after.png"
      changed=$(compare -metric AE "$work/cell-$tried-before.png" "$work/cell-$tried-after.png" null: 2>&1 || true)
      [ "${changed%% *}" -gt 20 ] 2>/dev/null && { placed=$tried; break 3; }
      [ "$tried" = "$c" ] && break
    done
  done
done
import -window root "$work/placed.png"
[ -n "$placed" ] || fail "the battle took no placement on the player's map (cells of row 4 unchanged)"
echo "the battle took a command unit at column $placed, row 4"
alive
kill "$game"; wait "$game" 2>/dev/null || true; game=""
e2e_stop_x
# The sound module was found beside the program and loaded.
if grep 'no sound' "$work/game.log"; then fail "the installed game found no usable sound module"; fi

listing >"$work/usr-played"
diff "$work/usr-installed" "$work/usr-played" >"$work/usr-written.diff" ||
  fail "playing changed files under /usr: $(head -5 "$work/usr-written.diff")"

# --- purge -----------------------------------------------------------------------
apt_get remove --purge -y -q "${packages[@]}" >"$work/apt-remove.log" 2>&1 || fail "apt-get remove --purge: $(tail -5 "$work/apt-remove.log")"
installed=no
listing >"$work/usr-after"
# What the packages installed must be gone (folders it shared with others stay).
left=$(LC_ALL=C comm -12 "$work/package-files" "$work/usr-after" | LC_ALL=C comm -23 - "$work/usr-before" || true)
[ -z "$left" ] || fail "the purged packages left files behind: $left"
# Nothing else new under /usr, except files of the dependencies apt-get brought
# and the caches that other packages' triggers rebuild (icon theme, MIME).
new=$(LC_ALL=C comm -13 "$work/usr-before" "$work/usr-after" | grep -v '\.cache$' || true)
if [ -n "$new" ]; then
  unowned=$(while IFS= read -r f; do dpkg -S "$f" >/dev/null 2>&1 || echo "$f"; done <<<"$new")
  [ -z "$unowned" ] || fail "files under /usr that no package owns appeared: $(head -5 <<<"$unowned")"
fi
echo "both packages built, lint-clean, installed, played by $user and purged without a trace: 1 passed, 0 failed"
