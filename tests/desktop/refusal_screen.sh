#!/usr/bin/env bash
# The player's executable refuses a data path through a file, a saved file that cannot be read and
# an installation that lacks its first scene: it says so on standard error and on a screen in the
# window, whose button ends the game.
set -euo pipefail
build=$(realpath "${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}")
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run --auto-servernum --server-num=150 --server-args='-screen 0 800x800x24' "$0" --on-display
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

# Prints the game's window, waiting for it while the game runs.
game_window() {
  local found=
  until found=$(xdotool search --onlyvisible --name '^Marksfield$' | tail -1) && [ -n "$found" ]; do
    kill -0 "$game" 2>/dev/null || fail "The game ended without a window that says why."
    sleep 0.2
  done
  echo "$found"
}

# refuse DATA-FOLDER REASON [GAME-FOLDER]: the refusal shows until its button is pressed.
refuse() {
  SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "${3:-$build}/marksfield" --data-dir "$1" --lang en \
    --size "${width}x$height" 2>"$work/log" &
  game=$!
  game_window >/dev/null
  # The game's own window may open before it finds out, and make way for the refusal's.
  for ((try = 0; try < 50; try++)); do
    grep -q "$2" "$work/log" && break
    sleep 0.2
  done
  grep -q "$2" "$work/log" || fail "Standard error did not say: $2"
  sleep 3
  kill -0 "$game" || fail "The refusal did not wait for the player."
  local window
  window=$(game_window)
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

# The game finds its content beside itself: a copy that lacks its first scene.
damaged=$work/damaged
mkdir "$damaged"
cp -rL "$build/marksfield" "$build/content" "$build/packaged" "$damaged/"
rm "$damaged/content/scenes/Splash.yaml"
refuse "$work/fresh" 'first scene, scenes/Splash.yaml, cannot be loaded' "$damaged"
echo "The refusals were shown, and their button ended the game."
