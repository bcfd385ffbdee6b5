#!/usr/bin/env bash
# Attacks on the settings file through the real program under Xvfb, as
# recorded in docs/reliability.md. Needs root (files of other owners, a
# player who is not root), Xvfb, xdotool, x11-utils and setpriv.
#   settings-attacks.sh [bin dir] [kill runs]
set -euo pipefail
# The page helpers only: where the game shows its title, and clicks on it.
source "$(dirname "$0")/../tests/e2e/e2e_lib.sh"
bin=$(readlink -f "${1:-build/dev/bin}") runs=${2:-200}
[ "$(id -u)" = 0 ] || { echo "run as root"; exit 77; }
work=$(mktemp -d /tmp/vantrel-attacks.XXXXXX)
chmod 755 "$work"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill -9 $game 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A program folder of its own: the game finds its files beside itself.
program() {  # folder
  mkdir -p "$1"; cp "$bin/vantrel" "$1/"; ln -s "$bin/img" "$1/img"; ln -s "$bin/snd" "$1/snd"
}
start() {  # folder [user]
  local as=()
  [ -n "${2:-}" ] && as=(setpriv --reuid="$2" --regid="$2" --clear-groups)
  local before
  e2e_probe_pages "$work/game.log"
  before=$(e2e_page_count)
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache VANTREL_PAGE_PROBE=1 \
    "${as[@]}" "$1/vantrel" >>"$work/game.log" 2>&1 &
  game=$!
  e2e_page Kor_Sub 200 "$before" || { echo "no title: $E2E_WHY: $(tail -3 "$work/game.log")"; exit 1; }
}
click() { e2e_click "$1" "$2"; sleep 0.2; }
quit() { click 655 573; wait $game || true; game=""; }   # ゲーム終了
owner() { stat -c '%u %a' "$1"; }
mkdir -p "$work/home/.config"; chmod -R 777 "$work/home"

echo "== 1. Tarvo.ini is a link to another user's private file; root plays"
program "$work/p1"; mkdir -p "$work/theirs"; printf '[Sound]\r\nSE=0\r\n' >"$work/theirs/v.ini"
chown 65534:65534 "$work/theirs/v.ini"; chmod 600 "$work/theirs/v.ini"; ln -s "$work/theirs/v.ini" "$work/p1/Tarvo.ini"
start "$work/p1"; click 546 481; quit   # SE OFF
echo "target owner and mode: $(owner "$work/theirs/v.ini") (was 65534 600); content: $(tr -d '\r' <"$work/theirs/v.ini" | tr '\n' ' ')"
echo "its owner reads it: $(setpriv --reuid=65534 --regid=65534 --clear-groups cat "$work/theirs/v.ini" | tr -d '\r' | tr '\n' ' ')"

echo "== 2. the same link, to a stranger's writable file; another player plays"
program "$work/p2"; chmod 777 "$work/p2"; mkdir -p "$work/shared"; chmod 777 "$work/shared"
printf '[Sound]\r\nSE=0\r\n' >"$work/shared/v.ini"; chown 65533:65533 "$work/shared/v.ini"; chmod 666 "$work/shared/v.ini"
ln -s "$work/shared/v.ini" "$work/p2/Tarvo.ini"
start "$work/p2" 65534; click 546 481; quit
echo "target owner and mode: $(owner "$work/shared/v.ini") (was 65533 666); content: $(tr -d '\r' <"$work/shared/v.ini" | tr '\n' ' ')"
echo "temporary files left: $(find "$work/shared" "$work/p2" -name '.*.tmp*' | wc -l)"

echo "== 3. $runs kills (SIGKILL) during bursts of check-box clicks"
program "$work/p3"; left=0
for i in $(seq "$runs"); do
  start "$work/p3"
  e2e_move 546 481
  xdotool click --repeat 30 --delay 8 1 &
  clicker=$!
  sleep "0.$((RANDOM % 25))"
  kill -9 $game 2>/dev/null || true; wait $game 2>/dev/null || true; game=""
  wait $clicker 2>/dev/null || true
  n=$(find "$work/p3" -maxdepth 1 -name '.Tarvo.ini.tmp*' | wc -l)
  [ "$n" -gt "$left" ] && echo "run $i: $n temporary files now"
  left=$n
done
echo "temporary files after $runs kills: $left; file whole: $(tr -d '\r' <"$work/p3/Tarvo.ini" | tr '\n' ' ')"
sleep 6   # older than any write that could still be busy
start "$work/p3"; click 546 481; quit
echo "after one more start and click: $(find "$work/p3" -maxdepth 1 -name '.Tarvo.ini.tmp*' | wc -l) temporary files"

echo "== 4. a read-only program folder that holds the player's Tarvo.ini"
program "$work/p4"; printf '[Sound]\r\nBGM=1\r\n[SPEC]\r\nLOW=1\r\n[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n' >"$work/p4/Tarvo.ini"
chmod 555 "$work/p4"; rm -rf "$work/home/.config/Vantrel"
start "$work/p4" 65534; import -window root "$work/readonly-title.png"; click 546 481; quit
echo "user's file: $(tr -d '\r' <"$work/home/.config/Vantrel/Tarvo.ini" | tr '\n' ' ')"
echo "program folder's file: $(tr -d '\r' <"$work/p4/Tarvo.ini" | tr '\n' ' ')"
echo "title screenshot: $work/readonly-title.png"
