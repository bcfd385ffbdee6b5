#!/usr/bin/env bash
# The real program with broken files, under one Xvfb display.
#
# Pictures: every picture the title and the battle screen load corrupt, a
# file of its own in its place (which wins over the picture store's copy),
# and every one the game keeps as a file of its own missing. The game must
# name the file in one line on stderr and in a message box, and end with
# status 1 once the box is answered: no crash, no abort, no hang, and no
# window drawn with a broken picture. (The continue screen's, the gallery's
# and the viewers' pictures are checked in process by the window factory's
# tests.) The picture store missing, cut short, replaced by noise, a FIFO or
# a folder: the title's pictures are missing, reported the same way. Then
# hostile files in place of the title's background, at scale 1 and as its
# @2x file at scale 2: a FIFO, a link to /dev/zero, a folder, a sparse 805 MB
# bitmap of 16384 × 16384; each reported the same way. And a 1x picture
# copied as its @2x file: at scale 2 the title looks exactly as it does
# without any @2x file, with or without the store behind it.
#
# Sounds: every sound file missing, then every one corrupt, then the sound
# module missing or corrupt. The game plays a battle without a sound, answers
# the player and quits normally; without its module it says so once.
#
#   bad_files.sh <bin dir> <e2e_probe> <pulse dir> <work dir> [<renderings dir>]
# (the renderings: the picture generator's files, by default <bin dir>/../rendered)
# Exit 77: skipped (no Xvfb or xdotool).
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
bin=$1 probe=$2 pulse=$3 work=$4 rendered=${5:-$(dirname "$1")/rendered}

e2e_need Xvfb xdotool xwininfo xprop import convert compare
e2e_setup "$work"
failures=0 passes=0
# Large enough for the title at scale 2 (1600 × 1200).
e2e_start_x 1920x1400x24
e2e_pulse "$pulse" || echo "note: no PulseAudio test server; sounds are only checked for not stopping the game"
audio=$E2E_AUDIO

# --- one case: a program directory of its own ---------------------------------
# case_dir <name> → $dir, holding the program, img/ and snd/ as links to the
# real files, so that one of them can be taken away or replaced.
case_dir() {
  dir=$work/$1
  e2e_program_dir --each "$bin" "$dir"
  mkdir -p "$dir/home"
}

# break_file <path in the case dir> missing|corrupt|cut|fifo|zero|folder|huge [original]
# (the original: the file whose size a corrupt one takes and whose first half
# a cut one keeps; by default the file there)
break_file() {
  local target=$1 how=$2 original=${3:-$1} size
  size=$(stat -L -c %s "$original")
  if [ "$original" = "$target" ]; then original=$work/original; cp -L "$target" "$original"; fi
  rm -f "$target"
  case "$how" in
    # Corrupt: the right size, but nothing of the file's format left in it.
    corrupt) head -c "$size" /dev/urandom >"$target" ;;
    cut) head -c $((size / 2)) "$original" >"$target" ;;
    fifo) mkfifo "$target" ;;
    zero) ln -s /dev/zero "$target" ;;
    folder) mkdir "$target" ;;
    # A 54-byte header of 16384 × 16384 at 24 bits, the rest a hole: 805 MB.
    huge) printf 'BM\x36\x00\x00\x30\0\0\0\0\x36\0\0\0\x28\0\0\0\0\x40\0\0\0\x40\0\0\x01\0\x18\0' >"$target"
          truncate -s $((54 + 16384 * 16384 * 3)) "$target" ;;
  esac
  return 0
}

scale=1
start_game() {
  e2e_probe_pages "$dir/out.log"
  E2E_DENSITY=$scale
  HOME=$dir/home XDG_CACHE_HOME=$dir/home/.cache XDG_CONFIG_HOME=$dir/home/.config QT_SCALE_FACTOR=$scale \
    "$dir/vantrel" >"$dir/out.log" 2>"$dir/err.log" &
  game=$!
}

alive() { kill -0 "$game" 2>/dev/null; }

# Waits for the game to end (up to $1 tenths of a second); sets $status.
ended() {
  e2e_wait_game "$1" && status=$E2E_STATUS && return 0
  kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; game=""
  return 1
}

# The game window showing this page, up to 10 s; sets CX, CY for clicks.
find_page() { e2e_page "$1"; }

# The message box: a window titled like the game but a dialog, not the game
# window.
find_box() {
  local w
  for _ in $(seq 100); do
    alive || return 1
    for w in $(xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null || true); do
      if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then id=$w; return 0; fi
    done
    sleep 0.1
  done
  return 1
}

click() { e2e_click "$1" "$2"; sleep 0.15; }

verdict() {  # name, then the reason of a failure or nothing
  if [ -n "$2" ]; then
    echo "FAIL: $1: $2"; failures=$((failures + 1))
    if [ -s "$dir/err.log" ]; then sed 's/^/    stderr: /' "$dir/err.log" | head -5; fi
  else
    passes=$((passes + 1))
  fi
}

# --- pictures -------------------------------------------------------------------
# Title pictures load at start-up; the battle screen's when a character is
# chosen: the one whose portrait is broken, otherwise character 0. The title's
# character buttons, top to bottom: characters 0, 2 and 1.
declare -A charaY=([0]=183 [2]=245 [1]=306)
picture_case() {  # file missing|corrupt|cut|fifo|zero|folder|huge [scale [file named]]
  local file=$1 how=$2 name reason="" chara=0 lines original named
  scale=${3:-1} named=${4:-$1}
  name=picture-$how-$scale-$(tr -c 'A-Za-z0-9_.-' '_' <<<"$file")
  case_dir "$name"
  # A picture of the store has no file to break: its rendering tells the size.
  original=$dir/img/$file
  [ -e "$original" ] || original=$rendered/img/$file
  break_file "$dir/img/$file" "$how" "$original"
  start_game
  case "$named" in
    Title-*) ;;
    *)
      [[ $file =~ ^Chara-([0-9])\.bmp$ ]] && chara=${BASH_REMATCH[1]}
      if find_page Kor_Sub; then
        click $((523 + 132)) $((${charaY[$chara]} + 29))
      else
        reason="the title did not come up"
      fi ;;
  esac
  if [ -z "$reason" ]; then
    if find_box; then
      import -window root "$dir/box.png" 2>/dev/null || true
      xdotool windowfocus "$id" 2>/dev/null || true
      xdotool key Return
      if ! ended 50; then reason="the game did not end within 5 s of the box"
      elif [ "$status" != 1 ]; then reason="the game ended with status $status"
      fi
    elif alive; then reason="no message box"
    else
      ended 1 || true; reason="the game ended (status $status) without a message box"
    fi
  fi
  lines=$(grep -c 'cannot read picture' "$dir/err.log" || true)
  if [ -z "$reason" ]; then
    if [ "$lines" != 1 ]; then reason="$lines stderr lines about a picture, expected 1"
    elif ! grep -qF "img/$named" "$dir/err.log"; then reason="stderr does not name img/$named"
    fi
  fi
  [ -n "$game" ] && { kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; game=""; }
  scale=1
  verdict "$how $file" "$reason"
}

pictures=() own=()
for f in "$rendered"/img/*; do
  f=${f##*/}
  case "$f" in
    *@2x.*) ;;  # read only on high-density screens; this run is at scale 1
    Title-*|Main-*|Icon-*|Chara-*|Stage1-*|×▲*)
      pictures+=("$f")
      [ -f "$bin/img/$f" ] && own+=("$f") ;;
  esac
done
[ "${#pictures[@]}" -ge 18 ] || { echo "FAIL: only ${#pictures[@]} title and battle pictures in $rendered/img"; exit 1; }
[ "${#own[@]}" -ge 6 ] || { echo "FAIL: only ${#own[@]} of them are files of their own in $bin/img"; exit 1; }
for f in "${pictures[@]}"; do picture_case "$f" corrupt; done
for f in "${own[@]}"; do picture_case "$f" missing; done
echo "pictures: ${#pictures[@]} files corrupt, the ${#own[@]} files of their own missing"

# Without a whole store the title's pictures are missing: the first one the
# title reads is named.
for how in missing cut corrupt fifo folder; do picture_case pictures.rcc "$how" 1 Title-Back.bmp; done
echo "the picture store: missing, cut short, corrupt, a FIFO, a folder"

for how in fifo zero folder huge; do
  picture_case Title-Back.bmp "$how" 1
  picture_case Title-Back@2x.bmp "$how" 2
done
echo "hostile pictures: 4 kinds at scales 1 and 2"

# The title at scale 2, its screenshot: as built (the store holds every @2x
# file); with the 1x background copied as its @2x file over the store; and,
# without the store, from the title's own rendered files, without the
# background's @2x file or with the 1x background copied in its place.
title_shot() {  # name, then keep|over-store|missing|copy
  local reason="" f
  case_dir "title-$1"
  case "$2" in
    over-store) cp "$rendered/img/Title-Back.bmp" "$dir/img/Title-Back@2x.bmp" ;;
    missing|copy)
      rm -f "$dir/img/pictures.rcc"
      for f in "$rendered"/img/Title-*; do ln -sfn "$f" "$dir/img/${f##*/}"; done
      rm -f "$dir/img/Title-Back@2x.bmp"
      [ "$2" = missing ] || cp "$rendered/img/Title-Back.bmp" "$dir/img/Title-Back@2x.bmp" ;;
  esac
  # The window at its designed size: the title at zoom 1, 1600 × 1200 pixels.
  printf '[Window]\nWidth=809\nHeight=619\n' >"$dir/Tarvo.ini"
  scale=2
  start_game
  if e2e_page Kor_Sub && [ "$PAGE_ZOOM" = 1.0000 ]; then
    sleep 1
    import -window "$E2E_WID" "$work/title-$1.png" 2>/dev/null || reason="no screenshot"
  else
    reason="no title at zoom 1 at scale 2 (${E2E_WHY:-zoom $PAGE_ZOOM})"
  fi
  [ -n "$game" ] && { kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; game=""; }
  scale=1
  verdict "title at scale 2, @2x background $2" "$reason"
}
title_shot whole keep
title_shot over-store over-store
title_shot missing missing
title_shot copy copy
differ=$(compare -metric AE "$work/title-missing.png" "$work/title-copy.png" null: 2>&1 || true)
whole=$(compare -metric AE "$work/title-missing.png" "$work/title-whole.png" null: 2>&1 || true)
dir=$work/title-copy
if [ "$differ" != 0 ]; then
  verdict "a 1x copy as the @2x file" "the title differs from the one without an @2x file in $differ pixels"
elif [ "${whole%% *}" = 0 ]; then
  verdict "a 1x copy as the @2x file" "the @2x background makes no difference: the comparison shows nothing"
else
  verdict "a 1x copy as the @2x file" ""
fi
# Over the store: the background as without its @2x file. Its left part,
# the logo, has nothing else on it (the title's other pictures are the
# store's @2x ones there, the 1x ones without it).
for shot in over-store missing whole; do
  convert "$work/title-$shot.png" -crop 900x1200+0+0 +repage "$work/title-$shot-left.png" 2>/dev/null || true
done
differ=$(compare -metric AE "$work/title-missing-left.png" "$work/title-over-store-left.png" null: 2>&1 || true)
whole=$(compare -metric AE "$work/title-whole-left.png" "$work/title-over-store-left.png" null: 2>&1 || true)
dir=$work/title-over-store
if [ "$differ" != 0 ]; then
  verdict "a 1x copy as the @2x file over the store" "the background differs from the one without an @2x file in $differ pixels"
elif [ "${whole%% *}" = 0 ]; then
  verdict "a 1x copy as the @2x file over the store" "the store's @2x background was shown"
else
  verdict "a 1x copy as the @2x file over the store" ""
fi

# --- sounds ---------------------------------------------------------------------
capture_size() { stat -c %s "$pulse/capture.raw" 2>/dev/null || echo 0; }

RETTITLE_X=118
mapE_x=12 mapE_y=11 mapM_x=12 mapM_y=318
cell() { echo $(( $1 + 1 + $3 * 30 + 14 )) $(( $2 + 1 + $4 * 30 + 14 )); }

sound_case() {  # missing|corrupt (every sound file), module-missing|module-corrupt (the sound module)
  local how=$1 reason="" f from to level changed
  case_dir "sounds-$how"
  case $how in
    module-*) break_file "$dir/vantrel-sound.so" "${how#module-}" ;;
    *) for f in "$dir"/snd/*; do break_file "$f" "$how"; done ;;
  esac
  start_game
  from=$(capture_size)
  if ! find_page Kor_Sub; then reason="the title did not come up"; fi
  if [ -z "$reason" ]; then
    click $((523 + 132)) $((183 + 29))
    find_page Kor_Main || reason="the battle screen did not come up"
  fi
  if [ -z "$reason" ]; then
    sleep 1
    for c in "0,8" "4,8" "9,6" "13,2" "18,0" "6,4" "15,7"; do click $(cell $mapM_x $mapM_y ${c%,*} ${c#*,}); done
    sleep 2.5  # the banner drops away
    import -window root "$dir/before-fire.png"
    click $(cell $mapE_x $mapE_y 3 3)
    sleep 0.3
    import -window root "$dir/fired.png"
    changed=$("$probe" cells "$dir/before-fire.png" "$dir/fired.png" $((CX + $(e2e_px $mapE_x))) \
      $((CY + $(e2e_px $mapE_y))) "$E2E_SCALE" | tr '\n' ' ')
    [ "$changed" = "3,3 " ] || reason="firing at 3,3 changed cells \"$changed\""
    sleep 2  # the computer answers
    alive || reason="the game ended during the battle"
  fi
  if [ -z "$reason" ] && [ "$audio" = yes ]; then
    to=$(capture_size)
    level=$("$probe" rms "$pulse/capture.raw" "$from" "$to")
    # Nothing readable to play: the server hears nothing from the game.
    awk -v l="$level" 'BEGIN { exit !(l < 0.001) }' || reason="sound came out of broken files (RMS $level)"
    echo "sounds $how: battle RMS $level"
  fi
  if [ -z "$reason" ]; then
    e2e_menu $RETTITLE_X
    if find_page Kor_Sub; then
      sleep 0.3
      click $((523 + 132)) $((551 + 22))
      if ! ended 50; then reason="the game did not end after ゲーム終了"
      elif [ "$status" != 0 ]; then reason="the game ended with status $status"
      fi
      # Without its sound module the game says so once, naming it; broken
      # sound files it plays without a word.
      case $how in
        module-*) [ "$(wc -l <"$dir/err.log")" = 1 ] && grep -qF "$dir/vantrel-sound.so" "$dir/err.log" \
                    || reason="stderr should be one line naming the sound module, got: $(head -3 "$dir/err.log")" ;;
        *) [ -s "$dir/err.log" ] && reason="stderr should be empty, got: $(head -3 "$dir/err.log")" ;;
      esac
    else
      reason="the title did not come back"
    fi
  fi
  [ -n "$game" ] && { kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; game=""; }
  verdict "sounds $how" "$reason"
}

sound_case missing
sound_case corrupt
sound_case module-missing
sound_case module-corrupt

echo "bad files: $passes passed, $failures failed (work files in $work)"
[ "$failures" = 0 ]
