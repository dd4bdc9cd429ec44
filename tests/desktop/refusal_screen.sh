#!/usr/bin/env bash
# The player's executable refuses a data path through a file and a saved file that cannot be read:
# it says so on standard error and on a screen in the window, whose button ends the game.
set -euo pipefail
build=$(realpath "${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}")
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' "$0" --on-display
fi
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT
# The screen's button, in the window's pixels, which hold the picture whole.
width=360 height=640 quit_button=(180 392)

fail() {
  cat "$work/log" >&2
  echo "$1" >&2
  exit 1
}

# refuse DATA-FOLDER REASON: the refusal shows until its button is pressed.
refuse() {
  SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/marksfield" --data-dir "$1" --lang en \
    --size "${width}x$height" 2>"$work/log" &
  game=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Marksfield$')
  grep -q "$2" "$work/log" || fail "Standard error did not say: $2"
  sleep 3
  kill -0 "$game" || fail "The refusal did not wait for the player."
  for ((try = 0; try < 20; try++)); do
    kill -0 "$game" 2>/dev/null || break
    xdotool mousemove --window "$window" "${quit_button[@]}" click 1 sleep 0.5
  done
  local status=0
  wait "$game" || status=$?
  game=
  ((status == 1)) || fail "The refusal ended with status $status."
}

touch "$work/file"
refuse "$work/file/data" 'data folder .* cannot be used: .*Not a directory'
mkdir -p "$work/data/player.bin"
refuse "$work/data" 'saved file .*player.bin cannot be read (Is a directory)'
[ -d "$work/data/player.bin" ] || fail "The unreadable save was not left alone."
echo "The refusals were shown, and their button ended the game."
