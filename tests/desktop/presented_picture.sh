#!/usr/bin/env bash
# What a window shows is the screenshot of the same frame, pixel for pixel: the edges smoothed,
# the type crisp, and the picture in the middle of a window of another shape, with a border round
# it. The pixels are read back from the display, not from the game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${MARKSFIELD_BUILD:-$here/../../build}" && pwd)
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' "$0" --on-display
fi

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT

fail() {
  cat "$work/log" >&2
  echo "$1" >&2
  exit 1
}

# A still scene, so that the frames after the screenshot show the same picture.
cat >"$work/still.play" <<'PLAY'
give level 5
ads none
login
scene StillLife
await Panel/Card
wait 1
screenshot shot.png
wait 20
PLAY

# Wider than the picture's shape, so that the picture lies between two borders.
cd "$work"
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/marksfield-dev" --data-dir "$work/data" \
  --script "$work/still.play" --content "$here/../content" --window --size 600x700 \
  >"$work/log" 2>&1 &
game=$!
for _ in $(seq 600); do
  [ -s shot.png ] && break
  kill -0 "$game" 2>/dev/null || { game= && fail "The game ended before its screenshot."; }
  sleep 0.1
done
[ -s shot.png ] || fail "No screenshot was written."
sleep 1
window=$(xdotool search --sync --onlyvisible --name '^Marksfield$')
import -window "$window" shown.png
kill -0 "$game" 2>/dev/null || { game= && fail "The game ended before its window was read."; }

size=$(identify -format %wx%h shot.png)
[ "$size" = "$(identify -format %wx%h shown.png)" ] ||
  fail "The screenshot is $size, the window $(identify -format %wx%h shown.png)."
differing=$(compare -metric AE shot.png shown.png null: 2>&1 || true)
[ "$differing" = 0 ] || fail "$differing pixels of the window differ from the screenshot."
# Not a blank window: the border, the sky and the type all show.
colours=$(convert shown.png -unique-colors -format %w info:)
((colours > 100)) || fail "The window shows only $colours colours."
kill -TERM "$game"
wait "$game" 2>/dev/null || true
game=
echo "The window shows the screenshot's $size pixels as they are."
