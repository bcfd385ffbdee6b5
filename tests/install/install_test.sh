#!/usr/bin/env bash
# Installs the game to a fresh prefix, checks what a packager expects to find
# there, then runs the installed launcher from a read-only prefix under Xvfb:
# a switch clicked on the title must land in the user's configuration folder.
#   install_test.sh <build dir> <work dir>
set -euo pipefail
build=$1 work=$2
lib=$(cd "$(dirname "$0")/../e2e" && pwd)/e2e_lib.sh
rm -rf "$work" && mkdir -p "$work"
prefix=$work/prefix

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

# Laid out as Debian's games: the command, the program, its renderer and its
# sound module with img/, snd/, svg/ and translations/ beside them (links into
# the data folder), the data (in img/ the pictures the game names as files of
# their own and the picture store with every other, each language's among
# them), the desktop files, the manual page and the licence.
for f in games/vantrel lib/games/vantrel/vantrel lib/games/vantrel/vantrel-render lib/games/vantrel/vantrel-sound.so \
         share/games/vantrel/img/Stage1-FG_M.bmp share/games/vantrel/svg/ui/manifest.txt \
         "share/games/vantrel/img/×▲爆発[指]爆発[戦].bmp" share/games/vantrel/snd/MainBGM.wav \
         "share/games/vantrel/snd/ハズレ.WAV" lib/games/vantrel/img/Stage1-FG_M.bmp lib/games/vantrel/snd/MainBGM.wav \
         share/applications/org.vantrel.Vantrel.desktop share/metainfo/org.vantrel.Vantrel.metainfo.xml \
         share/man/man6/vantrel.6.gz share/doc/vantrel/copyright share/doc/vantrel/changelog.gz \
         share/games/vantrel/translations/vantrel_en.qm lib/games/vantrel/translations/vantrel_en.qm \
         share/games/vantrel/img/pictures.rcc lib/games/vantrel/img/pictures.rcc \
         share/games/vantrel/svg/en/ui/manifest.txt; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for folder in img snd svg translations; do
  link=$prefix/lib/games/vantrel/$folder
  [ -L "$link" ] || fail "$folder beside the program is not a link"
  case $(readlink "$link") in /*) fail "$folder beside the program is an absolute link: the prefix could not move" ;; esac
  [ "$(readlink -f "$link")" = "$(readlink -f "$prefix/share/games/vantrel/$folder")" ] || fail "$folder beside the program leads elsewhere"
done
[ ! -e "$prefix/share/lintian" ] || fail "lintian's notes are for the Debian package only"
zcat "$prefix/share/man/man6/vantrel.6.gz" | grep -q 'Vantrel/Tarvo.ini' || fail "the manual page does not say where the settings live"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.vantrel.Vantrel.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
done
[ -x "$prefix/games/vantrel" ] || fail "the launcher is not executable"
# Sound comes from the module after the first frame: the program itself
# links nothing of SDL, and the module is a plain shared object.
if readelf -d "$prefix/lib/games/vantrel/vantrel" | grep -i 'NEEDED.*sdl'; then fail "the program links SDL"; fi
readelf -d "$prefix/lib/games/vantrel/vantrel-sound.so" | grep -q 'NEEDED.*libSDL2' || fail "the sound module does not name SDL"
[ ! -x "$prefix/lib/games/vantrel/vantrel-sound.so" ] || fail "the sound module is executable"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.vantrel.Vantrel.metainfo.xml" || fail "metainfo does not validate"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.vantrel.Vantrel.desktop" || fail "desktop entry does not validate"
fi

# shellcheck source=../e2e/e2e_lib.sh
source "$lib"
e2e_need Xvfb xdotool xwininfo xprop  # for the run

# The run: the prefix mounted read-only in a private mount namespace where
# that is possible (root); otherwise the permission bits must do.
cat >"$work/run.sh" <<'RUN'
#!/usr/bin/env bash
set -euo pipefail
prefix=$1 work=$2
source "$3"
if [ "$(id -u)" = 0 ]; then
  mount --bind "$prefix" "$prefix" && mount -o remount,bind,ro "$prefix"
else
  chmod -R a-w "$prefix"
fi
touch "$prefix/probe" 2>/dev/null && { echo "FAIL: the prefix is still writable"; exit 1; }
e2e_setup "$work/x"
e2e_start_x
e2e_home "$work/home"
e2e_probe_pages "$work/game.log"
"$prefix/games/vantrel" >"$work/game.log" 2>&1 &
game=$!
if ! e2e_page Kor_Sub; then
  e2e_alive || e2e_die "the installed game ended: $(cat "$work/game.log")"
  e2e_die "no title: $E2E_WHY"
fi
e2e_click 546 481   # SE OFF
sleep 0.3
e2e_click 655 573   # ゲーム終了
e2e_wait_game 50 || true
status=${E2E_STATUS:-running}
[ "$status" = 0 ] || e2e_die "the installed game ended with $status: $(cat "$work/game.log")"
if grep 'no sound' "$work/game.log"; then e2e_die "the installed game found no usable sound module"; fi
RUN
chmod +x "$work/run.sh"
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  unshare -m "$work/run.sh" "$prefix" "$work" "$lib"
else
  "$work/run.sh" "$prefix" "$work" "$lib"
fi
settings=$work/home/.config/Vantrel/Tarvo.ini
[ -f "$settings" ] || fail "the switch was not kept in the user's folder"
grep -q '^SE=1' "$settings" || fail "SE=1 missing from $settings"
[ ! -e "$prefix/lib/games/vantrel/Tarvo.ini" ] || fail "the game wrote into its installed folder"
chmod -R u+w "$prefix" 2>/dev/null || true
echo "installed and ran from a read-only prefix: 1 passed, 0 failed"
