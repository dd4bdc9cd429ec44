#!/usr/bin/env bash
# F11 fills the display and gives the window back, also where no window manager acts on the
# request; and a game started with --fullscreen comes back to a window the same way.
set -euo pipefail
build=${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' "$0" --on-display
fi

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT

fail() {
  cat "$work/log" >&2
  echo "$1" >&2
  exit 1
}

# The window's place and size, as "X,Y WxH".
placement() {
  xdotool getwindowgeometry "$window" |
    sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p; s/.*Geometry: \([0-9x]*\).*/\1/p' | paste -sd ' '
}

# await_placement PLACEMENT WHAT
await_placement() {
  for _ in $(seq 100); do
    [ "$(placement)" = "$1" ] && return
    sleep 0.1
  done
  fail "$2: the window stands at $(placement), not at $1."
}

# The colour of one pixel of the display, once the game has drawn it.
pixel() {
  sleep 1
  import -window root "$work/display.png"
  convert "$work/display.png" -format "%[pixel:p{$1,$2}]" info:
}

start() {
  rm -rf "$work/data"
  SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/marksfield" --data-dir "$work/data" --lang en \
    "$@" 2>"$work/log" &
  game=$!
  window=$(xdotool search --sync --onlyvisible --name '^Marksfield$')
}

quit() {
  kill -TERM "$game"
  wait "$game" || fail "The game quit with status $?."
  game=
}

start --size 180x320
windowed=$(placement)
xdotool key --window "$window" F11
await_placement "0,0 800x600" "F11"
# The picture stands in the middle of the display, with bars on either side.
[ "$(pixel 400 300)" != "$(pixel 20 300)" ] || fail "F11 left the middle of the display unpainted."
xdotool key --window "$window" F11
await_placement "$windowed" "The second F11"
quit

start --fullscreen
await_placement "0,0 800x600" "--fullscreen"
xdotool key --window "$window" F11
for _ in $(seq 100); do
  [ "$(placement)" != "0,0 800x600" ] && break
  sleep 0.1
done
[ "$(placement)" != "0,0 800x600" ] || fail "F11 kept the window that started on the whole display."
quit
echo "Fullscreen and back, with no window manager."
