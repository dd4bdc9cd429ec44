#!/usr/bin/env bash
# The player's executable in a real window, worked by a real mouse: it logs in, shoots an animal, is
# resized, finishes the level and quits, and the level is still won afterwards.
#
# The script cannot see, and the machine may be slow, so it repeats each gesture
# until the local SDK's journal shows the effect.
set -euo pipefail
build=${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' "$0" --on-display
fi

# In the game's pixels, from the bottom left.
login_button=(320 205)
give_up_button=(320 336)
# The opening flight ends with the sights on a deer, but it may walk on: about every fourth hunt hits.
flight_seconds=(4 4 5 4 4 5 7)
shots_per_hunt=5
most_hunts=80
patience_seconds=300

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT

fail() {
  cat "$work/log" >&2
  echo "$1" >&2
  exit 1
}

journal_has() { grep -qszE "$1" "$work/data/sdk.jsonl"; }

# repeat_until PATTERN COMMAND...
repeat_until() {
  local deadline=$((SECONDS + patience_seconds))
  until journal_has "$1"; do
    kill -0 "$game" 2>/dev/null || { game= && fail "The game ended before $1."; }
    ((SECONDS < deadline)) || fail "Waited in vain for $1."
    "${@:2}"
  done
}

# hold SECONDS X Y. The picture fills the window's height, and is centred in its width.
hold() {
  xdotool mousemove --window "$window" $((width / 2 + ($2 - 320) * height / 1136)) \
    $((height - $3 * height / 1136)) mousedown 1 sleep "$1" mouseup 1 sleep 0.2
}

start() {
  rm -rf "$work/data"
  width=180 height=320
  SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/marksfield" --data-dir "$work/data" --lang en \
    --size "${width}x$height" 2>"$work/log" &
  game=$!
  repeat_until splashUI sleep 0.1
  window=$(xdotool search --sync --onlyvisible --name '^Marksfield$')
}

resize() {
  width=$1 height=$2
  xdotool windowsize --sync "$window" "$width" "$height" windowmove --sync "$window" 0 0
}

# The game takes this signal as it takes its window's close button.
quit() {
  local ending=$game
  game=
  kill -TERM "$ending"
  wait "$ending" || fail "The game quit with status $?."
  ! grep '^error' "$work/log" | grep -qv 'Could not find file usr.bin' || fail "Errors were logged."
}

for ((hunt = 1; ; hunt++)); do
  start
  repeat_until loginBtn hold 0.1 "${login_button[@]}"
  repeat_until 'levelStart.*hideMediumRectangle' sleep 0.1
  # A touch would cut the flight short, and on a busy machine it takes longer.
  sleep "${flight_seconds[hunt % ${#flight_seconds[@]}]}"
  for ((shot = 0; shot < shots_per_hunt; shot++)); do hold 0.6 "${give_up_button[@]}"; done
  journal_has Hit_ && break
  quit
  ((hunt < most_hunts)) || fail "No animal was hit in $hunt hunts."
done

# The same gesture spends the other bullets and then declines more. One deer is enough to win.
resize 400 240
repeat_until '"logLevel"' hold 0.6 "${give_up_button[@]}"
quit

printf 'await Login\nexpect maxLevel 1\n' | "$build/marksfield-dev" --data-dir "$work/data" --script -
echo "Level 1 was won in hunt $hunt, and saved."
