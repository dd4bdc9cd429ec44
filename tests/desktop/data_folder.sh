#!/usr/bin/env bash
# data_folder.sh full|read-only|second-copy: how the game bears a data folder that it cannot use.
set -euo pipefail
build=$(realpath "${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
data=$work/data

fail() {
  echo "${log:-}" >&2
  echo "$1" >&2
  exit 1
}

# play [PREFIX...] <SCRIPT
play() { "$@" "$build/marksfield-dev" --data-dir "$data" --script - --keep-going; }

# No file can grow. The log goes to a pipe, which the limit spares.
full() (
  trap '' XFSZ
  ulimit -f 0
  exec "$@"
)

# The superuser has to give up the right to ignore permissions.
read-only() {
  chmod -R a-w "$data"
  local status=0 unprivileged=()
  ((EUID != 0)) || unprivileged=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
  "${unprivileged[@]}" "$@" || status=$?
  chmod -R u+w "$data"
  return $status
}

# A save's previous version may be made again from it, with the same content.
fingerprint() { find "$data" -type f ! -name '*.prev' -exec cksum {} + | sort; }

# The failed writes are logged errors, so these runs end in failure: what they printed tells more.
# The first start's refusal names the cause: no room, or a folder that may not be written.
check_unwritable() {
  mkdir "$data"
  local screen=RoomIsFullRoot title='NO ROOM'
  [ "$1" = full ] || screen=UnwritableDataRoot title='as ReadWritePath.zip in the data folder cannot be written'
  log=$(printf 'await %s 10\nwait 5\nexpect-not buttons Login\nstate texts\n' "$screen" | play "$1" 2>&1) || true
  grep -q "$title" <<<"$log" || fail "A first start did not report the failure."

  printf 'login\ncampaign 2\n' | play
  local before
  before=$(fingerprint)
  log=$(printf 'login\ncampaign 4\nstate maxLevel\n' | play "$1" 2>&1) || true
  grep -qx 4 <<<"$log" || fail "The game did not go on."
  grep -q '^error: Could not write .*/data/' <<<"$log" || fail "The failure was not logged."
  [ "$(fingerprint)" = "$before" ] || fail "The old saves were changed."

  printf 'login\nexpect maxLevel 2\ncampaign 3\nrestart\nlogin\nexpect maxLevel 3\n' | play
}

check_second_copy() {
  coproc first { play; }
  local first_process=$first_PID script=${first[1]}
  printf 'await Login\nstate scene\n' >&"$script"
  read -r <&"${first[0]}"

  # Without a display, which would show the refusal until the player closes it.
  log=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/marksfield" --data-dir "$data" 2>&1) &&
    fail "The second copy ran."
  grep -q 'another copy of the game is running' <<<"$log" || fail "It did not say why it ended."

  echo login >&"$script"
  exec {script}>&-
  wait "$first_process"
  echo 'await Login' | play
}

case $1 in
  full | read-only) check_unwritable "$1" ;;
  second-copy) check_second_copy ;;
  *) fail "There is no such case." ;;
esac
