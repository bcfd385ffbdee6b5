# shellcheck shell=bash disable=SC2034  # sourced; the E2E_* results are read by the scripts
# What every script that runs the real program shares: the tools it needs
# (exit 77, skipped, when one is missing), a work folder, an X server of its
# own on a free display, openbox when asked, a program folder of its own, a
# home of its own, the private sound server or none, waiting for a window,
# where the game shows its pages and clicks on them at any size, and
# clean-up on exit. Sourced, never run:
#
#   source "$(dirname "$0")/e2e_lib.sh"
#   e2e_need Xvfb xdotool                  # or exit 77
#   e2e_setup "$work"                      # a fresh work folder; clean-up on exit
#   e2e_start_x                            # DISPLAY of our own (-noreset)
#   e2e_program_dir "$bin" "$work/game"    # the program, its renderer and sound module, img/ (the picture store in it) snd/ svg/
#   e2e_home "$work/home"
#   e2e_probe_pages "$work/game.log"       # the game reports where it shows its pages
#   "$work/game/vantrel" >"$work/game.log" 2>&1 & game=$!
#   e2e_page Kor_Sub || e2e_die "no title: $E2E_WHY"
#   e2e_click 655 573                      # a point of the page as designed
#   e2e_wait_game 50 && [ "$E2E_STATUS" = 0 ] || e2e_die "the game did not quit"
#
# The variable `game` holds the id of the game running now (empty when none):
# the clean-up kills it first, then runs what the script added with
# e2e_at_exit (newest first), then stops openbox and the X server.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WORK="" E2E_REMOVE=no E2E_CLEANUP=() E2E_XVFB="" E2E_WM="" E2E_WESTON="" E2E_WAYLAND="" E2E_WHY="" E2E_STATUS="" E2E_AUDIO=no
E2E_LOG="" E2E_WID=""
game=${game:-}

# The game as it was made, in Japanese, whatever languages the desktop that
# runs the tests prefers; a script that wants another language asks for it.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# The folders the program reads beside itself (the translations too: a
# desktop in another language gets the game in it).
E2E_DATA_FOLDERS=(img snd svg translations)
# What it runs or loads from beside itself: the renderer, the sound module.
E2E_HELPERS=(vantrel-render vantrel-sound.so)

# Prints the failure and ends the script with status 1.
e2e_die() { echo "FAIL: $*"; exit 1; }

# Exit 77 (skipped) unless every named command is installed.
e2e_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# A fresh work folder (emptied first) where the logs and the display number
# go; from here on, clean-up runs on exit. With --temp, a new temporary
# folder, removed on exit.
e2e_setup() {  # dir | --temp
  if [ "$1" = --temp ]; then
    E2E_WORK=$(mktemp -d) E2E_REMOVE=yes
  else
    E2E_WORK=$1
    rm -rf "$E2E_WORK" && mkdir -p "$E2E_WORK"
  fi
  trap e2e_cleanup EXIT
}

# A command run on exit, before those added earlier.
e2e_at_exit() { E2E_CLEANUP+=("$1"); }

e2e_cleanup() {
  local i
  if [ -n "${game:-}" ]; then kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  for ((i = ${#E2E_CLEANUP[@]} - 1; i >= 0; i--)); do eval "${E2E_CLEANUP[i]}" || true; done
  e2e_stop "$E2E_WESTON"
  e2e_stop "$E2E_WM"
  e2e_stop "$E2E_XVFB"
  if [ "$E2E_REMOVE" = yes ]; then rm -rf "$E2E_WORK"; fi
}

# Ends one process we started, and waits for it.
e2e_stop() {  # pid
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Whether the X server at DISPLAY answers.
e2e_x_answers() {
  if command -v xdotool >/dev/null; then xdotool getmouselocation >/dev/null 2>&1
  elif command -v xdpyinfo >/dev/null; then xdpyinfo >/dev/null 2>&1
  else [ -S "/tmp/.X11-unix/X${DISPLAY#:}" ]
  fi
}

# Whether our X server still runs and answers.
e2e_x_up() { [ -n "$E2E_XVFB" ] && kill -0 "$E2E_XVFB" 2>/dev/null && e2e_x_answers; }

# Starts an X server of our own and exports DISPLAY. -noreset keeps it from
# resetting (and losing the window manager's hold) whenever the game, its
# last client, ends. The first free display, as Xvfb finds it; on a machine
# where other X servers come and go, the one it picked must answer, and if
# another server holds a free-looking number without its lock file, a random
# higher number is tried.
e2e_start_x() {  # [screen = 1280x1024x24]
  local screen=${1:-1280x1024x24} attempt n fd=$E2E_WORK/display log=$E2E_WORK/xvfb.log
  e2e_stop "$E2E_XVFB"
  E2E_XVFB=""
  for attempt in 1 2 3 4; do
    rm -f "$fd"
    if [ "$attempt" = 1 ]; then
      Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fd" >"$log" 2>&1 &
    else
      n=$((200 + RANDOM % 700))
      { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
      echo "$n" >"$fd"
      Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >"$log" 2>&1 &
    fi
    E2E_XVFB=$!
    for _ in $(seq 100); do [ -s "$fd" ] && break; kill -0 "$E2E_XVFB" 2>/dev/null || break; sleep 0.1; done
    if [ -s "$fd" ]; then
      DISPLAY=:$(head -n1 "$fd")
      export DISPLAY
      for _ in $(seq 50); do e2e_x_answers && break; sleep 0.1; done
      [ "$attempt" = 1 ] || sleep 0.3  # a server that could not listen is gone by now
      # "server already running": another X server holds that display's socket.
      if e2e_x_up && ! grep -q "already running" "$log"; then
        [ "${E2E_WITH_WM:-}" = openbox ] && e2e_start_wm
        return 0
      fi
    fi
    e2e_stop "$E2E_XVFB"
    E2E_XVFB=""
  done
  e2e_die "no X server of our own answered: $(tail -3 "$log")"
}

# Stops our X server (before the clean-up would).
e2e_stop_x() { e2e_stop "$E2E_XVFB"; E2E_XVFB=""; }

# openbox on our display, up once it has claimed the screen (the
# supporting-WM-check property). Its own files go to the work folder.
# E2E_WITH_WM=openbox in the environment starts it with every X server, so
# that a test written for a bare display can be tried under it.
e2e_start_wm() {
  local home=$E2E_WORK/openbox
  if [ -n "$E2E_WM" ] && kill -0 "$E2E_WM" 2>/dev/null && e2e_wm_up; then return 0; fi
  e2e_stop "$E2E_WM"
  mkdir -p "$home" && chmod 700 "$home"
  HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_WM=$!
  for _ in $(seq 100); do
    e2e_wm_up && return 0
    sleep 0.1
  done
  e2e_die "openbox did not start: $(tail -3 "$E2E_WORK/openbox.log")"
}

e2e_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A headless Wayland compositor (weston) of our own, its socket E2E_WAYLAND
# in XDG_RUNTIME_DIR (set it first, e2e_runtime_dir); WAYLAND_DISPLAY is left
# to the caller, so that nothing else here turns to Wayland.
e2e_start_weston() {  # [width height = 1280 1024]
  E2E_WAYLAND=wl-e2e
  weston --backend=headless-backend.so --socket="$E2E_WAYLAND" --width="${1:-1280}" --height="${2:-1024}" \
    --idle-time=0 >"$E2E_WORK/weston.log" 2>&1 &
  E2E_WESTON=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$E2E_WAYLAND" ] && return 0; sleep 0.1; done
  e2e_die "weston did not start: $(tail -5 "$E2E_WORK/weston.log")"
}

# A program folder of its own, so that the settings file starts empty and
# the game may write beside itself: the program and its helpers hard-linked
# (or copied) from the build, and the data folders linked. With --each, the data folders are
# real folders of links, one a file, so that a test can take one file away
# or replace it.
e2e_program_dir() {  # [--each] bin dir
  local each=no bin dir folder f
  [ "$1" = --each ] && { each=yes; shift; }
  bin=$(cd "$1" && pwd) dir=$2
  mkdir -p "$dir"
  ln -f "$bin/vantrel" "$dir/vantrel" 2>/dev/null || cp "$bin/vantrel" "$dir/vantrel"
  for f in "${E2E_HELPERS[@]}"; do
    [ -e "$bin/$f" ] || continue
    ln -f "$bin/$f" "$dir/$f" 2>/dev/null || cp "$bin/$f" "$dir/$f"
  done
  for folder in "${E2E_DATA_FOLDERS[@]}"; do
    [ -e "$bin/$folder" ] || continue
    if [ "$each" = yes ]; then
      mkdir -p "$dir/$folder"
      for f in "$bin/$folder"/*; do ln -s "$f" "$dir/$folder/${f##*/}"; done
    else
      ln -sfn "$bin/$folder" "$dir/$folder"
    fi
  done
}

# A home of its own: the settings the game keeps in the user's folder land
# there, never in the real one.
e2e_home() {  # dir
  export HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_CACHE_HOME=$1/.cache
  mkdir -p "$HOME"
}

# A private runtime folder (mode 700), as a login session has.
e2e_runtime_dir() {  # dir
  mkdir -p "$1" && chmod 700 "$1"
  export XDG_RUNTIME_DIR=$1
}

# The private PulseAudio server the ctest fixture started in that folder
# (tools/pulse-test-server.sh): E2E_AUDIO=yes and the client variables set;
# otherwise E2E_AUDIO=no, the reason in E2E_WHY, and status 1.
e2e_pulse() {  # pulse dir
  if [ -f "$1/ready" ]; then
    export XDG_RUNTIME_DIR=$1 PULSE_SERVER=unix:$1/pulse/native
    E2E_AUDIO=yes
    return 0
  fi
  E2E_AUDIO=no E2E_WHY=$(cat "$1/unavailable" 2>/dev/null || echo not started)
  return 1
}

# A private PulseAudio server of our own in that folder, stopped on exit
# (ctest's tests share one, see e2e_pulse); fails when it cannot start.
e2e_start_pulse() {  # dir
  "$E2E_ROOT/tools/pulse-test-server.sh" start "$1" >/dev/null
  e2e_at_exit "\"$E2E_ROOT/tools/pulse-test-server.sh\" stop \"$1\" >/dev/null"
  e2e_pulse "$1" || e2e_die "no PulseAudio server: $E2E_WHY"
}

# No sound at all: no server is reached, whatever the machine has.
e2e_silent() {
  export PULSE_SERVER=unix:$E2E_WORK/no-pulse SDL_AUDIODRIVER=dummy
  E2E_AUDIO=no
}

e2e_alive() { [ -n "${game:-}" ] && kill -0 "$game" 2>/dev/null; }

# Waits for the game to end, up to that many tenths of a second: status 0,
# the exit status in E2E_STATUS and `game` emptied; status 1 if it still runs.
e2e_wait_game() {  # tenths
  for _ in $(seq "$1"); do e2e_alive || break; sleep 0.1; done
  e2e_alive && return 1
  E2E_STATUS=0
  wait "$game" || E2E_STATUS=$?
  game=""
}

# Waits (100 tenths of a second unless told) for a visible window with this
# exact title and, when given, this width and at least this height. Sets
# E2E_WID, X Y WIDTH HEIGHT (the window on the screen) and CX, CY: the top
# left of a client area of that height (below the menu bar when there is
# one). Status 1, the reason in E2E_WHY, when it does not come or the game
# ends first.
e2e_window() {  # title [width height [tenths]]
  local w
  for _ in $(seq "${4:-100}"); do
    if [ -n "${game:-}" ] && ! e2e_alive; then
      E2E_WHY="the game ended before the window \"$1\" ${2:-} came up"; return 1
    fi
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
      if [ -z "${2:-}" ] || { [ "$WIDTH" = "$2" ] && [ "$HEIGHT" -ge "$3" ]; }; then
        E2E_WID=$w CX=$X CY=$((Y + HEIGHT - ${3:-$HEIGHT})); return 0
      fi
    done
    sleep 0.1
  done
  E2E_WHY="no window \"$1\" ${2:+$2×$3 }within $(( ${4:-100} / 10 )) s"
  return 1
}

# --- pages -----------------------------------------------------------------
# The game window keeps its size whatever page it shows; a page is scaled to
# fit it, centred. With VANTREL_PAGE_PROBE set, the game prints a line on
# stdout each time it places a page (a page change, a resize, fullscreen):
#   page <name> <x> <y> <width> <height> <zoom>
# the page's place in the window's client area in logical pixels, and its
# zoom. The helpers below read the last such line and the window's place on
# the screen, and turn a point of a page as designed into a point on the
# screen. On the battle page (Kor_Main) the design's origin is the top left
# of its client area, the bottom 602 × zoom pixels, below the menu bar.

# The game reports its pages into `log` (its stdout) from now on.
e2e_probe_pages() {  # log
  export VANTREL_PAGE_PROBE=1
  E2E_LOG=$1
}

# How many page lines the game has printed so far.
e2e_page_count() { { grep -s '^page ' "$E2E_LOG" || true; } | wc -l; }

# The last page line: sets PAGE and PAGE_X PAGE_Y PAGE_W PAGE_H PAGE_ZOOM;
# status 1 when there is none (or none after `after` lines).
e2e_last_page() {  # [after = 0]
  local line
  line=$(grep '^page ' "$E2E_LOG" 2>/dev/null | tail -n "+$((${1:-0} + 1))" | tail -1 || true)
  [ -n "$line" ] || return 1
  read -r _ PAGE PAGE_X PAGE_Y PAGE_W PAGE_H PAGE_ZOOM <<<"$line"
}

# The game's own window: the visible window titled Vantrel that is a normal
# window (its message boxes are dialogs, some titled Vantrel too). Sets
# E2E_WID; status 1 when there is none.
e2e_game_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null || true); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_NORMAL'; then
      E2E_WID=$w; return 0
    fi
  done
  return 1
}

# A window's client area on the screen, in screen pixels: WX WY WW WH.
# xwininfo places the client inside a frame; xdotool's geometry does not
# allow for the frame the same way.
e2e_measure() {  # window
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  WX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/^ *Width: *//p' <<<"$info")
  WH=$(sed -n 's/^ *Height: *//p' <<<"$info")
  [ -n "$WX" ] && [ -n "$WH" ]
}

# Waits (100 tenths of a second unless told) until the game window shows
# the page `name`: the last page line names it (and comes after the first
# `after` lines, when given). Sets PAGE…, E2E_WID, WX WY WW WH, and for
# the helpers that follow: E2E_SCALE (screen pixels per design pixel: the
# zoom times E2E_DENSITY, the QT_SCALE_FACTOR the game runs at, 1 unless
# set), CX CY (the design origin on the screen) and, on the battle page,
# MENU_Y (the middle of its menu bar). Status 1, the reason in E2E_WHY,
# when it does not come or the game ends first.
e2e_page() {  # name [tenths [after]]
  local page_top
  for _ in $(seq "${2:-100}"); do
    if [ -n "${game:-}" ] && ! e2e_alive; then
      E2E_WHY="the game ended before it showed $1"; return 1
    fi
    if e2e_last_page "${3:-0}" && [ "$PAGE" = "$1" ] && e2e_game_window && e2e_measure "$E2E_WID"; then
      read -r E2E_SCALE CX CY page_top < <(awk -v z="$PAGE_ZOOM" -v d="${E2E_DENSITY:-1}" \
        -v wx="$WX" -v wy="$WY" -v x="$PAGE_X" -v y="$PAGE_Y" -v h="$PAGE_H" -v main="$([ "$1" = Kor_Main ] && echo 1)" \
        'function r(v) { return int(v + 0.5) }
         BEGIN { c = main ? r(602 * z) : h
                 printf "%s %d %d %d\n", z * d, wx + r(x * d), wy + r((y + h - c) * d), wy + r(y * d) }')
      MENU_Y=$(( (page_top + CY) / 2 ))
      return 0
    fi
    sleep 0.1
  done
  e2e_last_page || PAGE=none
  E2E_WHY="the game window did not show $1 within $(( ${2:-100} / 10 )) s (last page: $PAGE)"
  return 1
}

# --- panels ----------------------------------------------------------------
# The result box and the quit question are panels drawn inside the game
# window. With VANTREL_PAGE_PROBE set the game prints, as it shows or closes
# one:  panel <name> <x> <y> <width> <height>  |  panel <name> closed
# (ResultBox, QuitQuestion), in the window's client area.

# Status 0 when the panel is up now (its last line is not "closed"); sets
# PANEL_X PANEL_Y PANEL_W PANEL_H.
e2e_panel_up() {  # name
  local line
  line=$(grep "^panel $1 " "$E2E_LOG" 2>/dev/null | tail -1 || true)
  [ -n "$line" ] && [ "$line" != "panel $1 closed" ] || return 1
  read -r _ _ PANEL_X PANEL_Y PANEL_W PANEL_H <<<"$line"
}

# Waits (100 tenths of a second unless told) for the panel to show, or with
# "closed" to go. Status 1, the reason in E2E_WHY, when it does not.
e2e_panel() {  # name [shown|closed [tenths]]
  for _ in $(seq "${3:-100}"); do
    if [ -n "${game:-}" ] && ! e2e_alive; then
      E2E_WHY="the game ended before the panel $1 ${2:-shown}"; return 1
    fi
    if [ "${2:-shown}" = closed ]; then
      e2e_panel_up "$1" || return 0
    else
      e2e_panel_up "$1" && return 0
    fi
    sleep 0.1
  done
  E2E_WHY="the panel $1 was not ${2:-shown} within $(( ${3:-100} / 10 )) s"
  return 1
}

# Presses a key in the game window, which holds the panel's buttons.
e2e_panel_key() {  # key
  e2e_game_window && xdotool windowactivate "$E2E_WID" 2>/dev/null || true
  sleep 0.1
  xdotool key "$1"
}

# A length of the design in screen pixels at the page's present scale.
e2e_px() { awk -v v="$1" -v s="$E2E_SCALE" 'BEGIN { printf "%d\n", v * s + 0.5 }'; }

# The point of the page shown (as e2e_page found it) at design x y.
e2e_at() { echo $((CX + $(e2e_px "$1"))) $((CY + $(e2e_px "$2"))); }

# Moves the mouse to, or clicks at, a point of the page as designed.
e2e_move() { local x y; read -r x y < <(e2e_at "$1" "$2"); xdotool mousemove "$x" "$y"; }
e2e_click() { local x y; read -r x y < <(e2e_at "$1" "$2"); xdotool mousemove "$x" "$y" click 1; }

# Clicks the battle page's menu bar at design x.
e2e_menu() { xdotool mousemove $((CX + $(e2e_px "$1"))) "$MENU_Y" click 1; }
