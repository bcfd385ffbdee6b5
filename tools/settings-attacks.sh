#!/usr/bin/env bash
# Attacks on the settings file through the real program under Xvfb, as
# recorded in docs/reliability.md. Needs root (files of other owners, a
# player who is not root), Xvfb, xdotool, x11-utils and setpriv.
#   settings-attacks.sh [bin dir] [kill runs] [click pairs of two copies]
set -euo pipefail
# The page helpers only: where the game shows its title, and clicks on it.
source "$(dirname "$0")/../tests/e2e/e2e_lib.sh"
bin=$(readlink -f "${1:-build/dev/bin}") runs=${2:-200}
[ "$(id -u)" = 0 ] || { echo "run as root"; exit 77; }
work=$(mktemp -d /tmp/vantrel-attacks.XXXXXX)
chmod 755 "$work"
Xvfb -displayfd 3 -screen 0 1920x1400x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill -9 $game 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A program folder of its own: the game finds its files beside itself.
program() {  # folder
  mkdir -p "$1"; cp "$bin/vantrel" "$bin/vantrel-sound.so" "$1/"; ln -s "$bin/img" "$1/img"; ln -s "$bin/snd" "$1/snd"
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

# A player whose settings can only go to their configuration folder (the
# program folder is read-only to them), in hostile surroundings.
# start_env <folder> <user> <environment…>: like start, with the environment given.
start_env() {
  local folder=$1 user=$2; shift 2
  env -i DISPLAY="$DISPLAY" PATH="$PATH" "$@" \
    setpriv --reuid="$user" --regid="$user" --clear-groups "$folder/vantrel" >"$work/env.log" 2>&1 &
  game=$!
  id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && break; sleep 0.05
  done
  [ -n "$id" ] || { echo "no title window: $(tail -3 "$work/env.log")"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
}
said() { grep -c 'will not be kept' "$work/env.log" || true; }
program "$work/p5"; chmod 555 "$work/p5"

echo "== 5. HOME unset; the account's home (nobody's: /nonexistent) cannot be written"
start_env "$work/p5" 65534; click 546 481; click 546 481; click 546 481; quit
echo "said: $(said) time(s): $(grep 'will not be kept' "$work/env.log" | head -1)"
echo "other lines on stderr: $(grep -v 'will not be kept' "$work/env.log" | head -3 | tr '\n' '|')"

echo "== 6. a read-only HOME"
mkdir -p "$work/rohome"; chmod 555 "$work/rohome"
start_env "$work/p5" 65534 HOME="$work/rohome"; click 546 481; quit
echo "said: $(said) time(s): $(grep 'will not be kept' "$work/env.log" | head -1)"

echo "== 7. XDG_CONFIG_HOME naming a regular file"
mkdir -p "$work/nhome"; chown 65534:65534 "$work/nhome"; echo x >"$work/afile"
start_env "$work/p5" 65534 HOME="$work/nhome" XDG_CONFIG_HOME="$work/afile"; click 546 481; quit
echo "said: $(said) time(s); kept in: $(find "$work/nhome" -name Tarvo.ini) holding $(tr -d '\r' <"$work/nhome/.config/Vantrel/Tarvo.ini" | tr '\n' ' ')"
start_env "$work/p5" 65534 HOME="$work/nhome" XDG_CONFIG_HOME="$work/afile"
import -window "$id" "$work/xdg-file-title.png"; quit
echo "the next start's title: $work/xdg-file-title.png (SE OFF ticked)"

echo "== 8. two copies of the game clicking the title's switches a millisecond apart"
program "$work/p8"
start "$work/p8"; first=$game; a=$id ax=$X ay=$Y
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$work/p8/vantrel" >>"$work/game.log" 2>&1 &
second=$!
for _ in $(seq 200); do
  b=$(xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null | grep -vx "$a" | tail -1 || true)
  [ -n "$b" ] && break; sleep 0.05
done
xdotool windowmove "$b" 820 0; sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$b")"; bx=$X by=$Y
value() { tr -d '\r' <"$work/p8/Tarvo.ini" 2>/dev/null | sed -n "s/^$1=//p"; }
# Waits up to 2 s for both values; true when they are as expected.
settled() {
  for _ in $(seq 40); do
    [ "$(value SE)" = "$1" ] && [ "$(value BGM)" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}
# Each copy's first click, once both are up, sets where the counting starts.
xdotool mousemove $((ax + 546)) $((ay + 481)) click 1 mousemove $((bx + 673)) $((by + 482)) click 1
settled 1 1 || echo "the first clicks did not arrive: $(tr -d '\r' <"$work/p8/Tarvo.ini" | tr '\n' ' ')"
pairs=${3:-300} undone=0 se=1 bgm=1
for i in $(seq "$pairs"); do
  # The first copy clicks SE OFF, the second BGM OFF, in one burst.
  xdotool mousemove $((ax + 546)) $((ay + 481)) click 1 mousemove $((bx + 673)) $((by + 482)) click 1
  se=$((1 - se)) bgm=$((1 - bgm))
  if ! settled "$se" "$bgm"; then
    # A key another copy's write put back; counted once, then followed.
    [ "$(value SE)" = "$se" ] || undone=$((undone + 1))
    [ "$(value BGM)" = "$bgm" ] || undone=$((undone + 1))
    se=$(value SE) bgm=$(value BGM)
  fi
done
echo "$((2 * pairs)) writes, $undone found undone; file at the end: $(tr -d '\r' <"$work/p8/Tarvo.ini" | tr '\n' ' ')"
kill $second 2>/dev/null || true; game=$first; quit
