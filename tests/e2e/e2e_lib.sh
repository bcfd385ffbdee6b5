# shellcheck shell=bash disable=SC2034  # sourced; the E2E_* results are read by the scripts
# What every script that runs the real program shares: the tools it needs
# (exit 77, skipped, when one is missing), a work folder, an X server of its
# own on a free display, openbox when asked, a program folder of its own, a
# home of its own, the private sound server or none, waiting for a window,
# and clean-up on exit. Sourced, never run:
#
#   source "$(dirname "$0")/e2e_lib.sh"
#   e2e_need Xvfb xdotool                  # or exit 77
#   e2e_setup "$work"                      # a fresh work folder; clean-up on exit
#   e2e_start_x                            # DISPLAY of our own (-noreset)
#   e2e_program_dir "$bin" "$work/game"    # the program, img/ and snd/
#   e2e_home "$work/home"
#   "$work/game/vantrel" >"$work/game.log" 2>&1 & game=$!
#   e2e_window Vantrel 800 600 || e2e_die "no title: $E2E_WHY"
#   xdotool mousemove $((CX + 655)) $((CY + 573)) click 1
#   e2e_wait_game 50 && [ "$E2E_STATUS" = 0 ] || e2e_die "the game did not quit"
#
# The variable `game` holds the id of the game running now (empty when none):
# the clean-up kills it first, then runs what the script added with
# e2e_at_exit (newest first), then stops openbox and the X server.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WORK="" E2E_REMOVE=no E2E_CLEANUP=() E2E_XVFB="" E2E_WM="" E2E_WESTON="" E2E_WAYLAND="" E2E_WHY="" E2E_STATUS="" E2E_AUDIO=no
game=${game:-}

# The folders the program reads beside itself.
E2E_DATA_FOLDERS=(img snd)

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
e2e_start_wm() {
  local home=$E2E_WORK/openbox
  mkdir -p "$home" && chmod 700 "$home"
  HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_WM=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  e2e_die "openbox did not start: $(tail -3 "$E2E_WORK/openbox.log")"
}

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
# the game may write beside itself: the program hard-linked (or copied) from
# the build, and the data folders linked. With --each, the data folders are
# real folders of links, one a file, so that a test can take one file away
# or replace it.
e2e_program_dir() {  # [--each] bin dir
  local each=no bin dir folder f
  [ "$1" = --each ] && { each=yes; shift; }
  bin=$(cd "$1" && pwd) dir=$2
  mkdir -p "$dir"
  ln -f "$bin/vantrel" "$dir/vantrel" 2>/dev/null || cp "$bin/vantrel" "$dir/vantrel"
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
  export HOME=$1 XDG_CONFIG_HOME=$1/.config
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
