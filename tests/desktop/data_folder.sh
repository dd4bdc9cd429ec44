#!/usr/bin/env bash
# data_folder.sh full|read-only|returning|dialog|second-copy: how the game bears a data folder
# that it cannot use.
set -euo pipefail
build=$(realpath "${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}")
test_content=$(realpath "$(dirname "$0")/../content")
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
unprivileged=()
((EUID != 0)) || unprivileged=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)

read-only() {
  chmod -R a-w "$data"
  local status=0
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
  # The start asks whether to play on without saving, and says what would let the saves land.
  local mend='Let it write there'
  [ "$1" != full ] || mend='Free some room on that disk'
  log=$(printf 'await UnsavedStartRoot 10\nstate texts\ntap PlayOn\nlogin\ncampaign 4\nstate maxLevel\n' |
    play "$1" 2>&1) || true
  grep -q "You may play on: the game keeps trying to save\. $mend, and it saves all you have done, with no restart\." <<<"$log" ||
    fail "The start did not say how to keep the progress."
  grep -qx 4 <<<"$log" || fail "The game did not go on."
  grep -q '^error: Could not write .*/data/' <<<"$log" || fail "The failure was not logged."
  [ "$(fingerprint)" = "$before" ] || fail "The old saves were changed."

  printf 'login\nexpect maxLevel 2\ncampaign 3\nrestart\nlogin\nexpect maxLevel 3\n' | play
}

# Makes the data folder read-only, or ends the test where that cannot stop this process.
forbid_writes() {
  chmod -R a-w "$data"
  if "${unprivileged[@]}" touch "$data/probe" 2>/dev/null; then
    echo "Skipped: this process cannot give up the right to write a read-only folder."
    exit 0
  fi
}

# open_game [OPTION...]: a game that runs without the right to ignore permissions and takes its
# script a command at a time: ask sends commands and reads the texts on the screen into line.
open_game() {
  coproc game { "${unprivileged[@]}" "$build/marksfield-dev" --data-dir "$data" --script - \
    --keep-going "$@" 2>"$work/log"; }
  game_process=$game_PID script=${game[1]}
}
ask() {
  printf "$1\nstate texts\n" >&"$script"
  read -r line <&"${game[0]}" || fail "The game ended: $(tail -n 3 "$work/log")"
}
# Ends the script, and waits for the game to quit.
close_game() {
  exec {script}>&-
  wait "$game_process" || true
}
# Commands that check that nothing is drawn over those objects.
uncovered() { printf 'expect-clear %s\\n' "$@"; }

# A returning player's folder that may not be written, with a damaged profile whose previous
# version is good. The start says so before the login; a notice then says that nothing is kept,
# why and where, and folds into a pill that hides nothing on the lobby, a hunt, the results and
# the quit dialog, which warns too; the log claims no copy set aside that is not on the disk.
# Once the folder may be written again, in the same run, all that was held lands, and the pill
# goes.
check_returning() {
  mkdir "$data"
  printf 'login\ncampaign 2\n' | play
  printf 'damaged' >"$data/player.bin"
  local before
  before=$(fingerprint)
  forbid_writes
  open_game

  ask 'await UnsavedStartRoot 10\nexpect-not buttons Login'
  grep -q "The game may not write to $data\. You may play on: the game keeps trying to save\. Let it write there, and it saves all you have done, with no restart\." <<<"$line" ||
    fail "The start did not say why nothing is kept, and how to keep it: $line"
  # The whole notice says why and where for a few seconds; then the pill says it, on every screen,
  # where it hides nothing.
  ask 'tap PlayOn\nawait UnsavedNotice/Notice 1\nexpect-on-screen UnsavedNotice/Notice\nwait 5.5'
  grep -q '"PROGRESS IS NOT SAVED","The game may not write to '"$data"'\."' <<<"$line" ||
    fail "No notice said that nothing is kept: $line"
  ask "wait 1\nads none\nlogin\nawait UnsavedNotice/Pill 0.1\nexpect-on-screen UnsavedNotice/Pill\n$(uncovered \
    Top/Stamina Top/Dollars Left/FreeGun Right/Rate Settings/Gear Level8 Level9)"
  grep -q '"NOT SAVED"' <<<"$line" && ! grep -q 'PROGRESS IS NOT SAVED' <<<"$line" ||
    fail "The notice did not fold into the pill: $line"
  ask "enter 3\nwait 1\n$(uncovered Top/Stage BattleNormalPanel/MenuBtn BattleNormalPanel/Line '"Image (1)/Content"')"
  ask "back\nawait ShootQuit/Body 2\nwait 1\n$(uncovered ShootQuit/Body/Card/Ribbon/Title Choices/Resume \
    ShootQuit/Body/Card/Close)\ntap Choices/Resume\nawait-gone ShootQuit/Body 2"
  ask "finish gold\nawait SettlePanelOfWinNew/Body/Continue 10\nwait 3\n$(uncovered Star1 Star2 Star3 \
    Card/Ribbon/Title SettlePanelOfWinNew/Body/Continue)"
  ask "tap SettlePanelOfWinNew/Body/Continue\nawait Won/Ribbon 10\nwait 2\n$(uncovered Won/Ribbon/Title \
    BattleResultPanel/Dollars Buttons/Next)\nexpect-on-screen UnsavedNotice/Pill"
  ask "campaign 3\nback\nawait Unsaved 5\nwait 1\n$(uncovered GameQuit/Body/Card/Ribbon/Title Card/Stay \
    Card/Quit Voice/Music Voice/Sound)"
  grep -q 'is lost if you quit now' <<<"$line" || fail "The quit dialog did not warn: $line"
  [ "$(fingerprint)" = "$before" ] || fail "Something was written."
  grep -q 'player.bin is damaged .*it will be set aside' "$work/log" ||
    fail "The log did not say what would become of player.bin: $(cat "$work/log")"
  ! grep -q 'is set aside' "$work/log" || fail "The log claimed a copy that is not on the disk."

  chmod -R u+w "$data"
  # Failed saves are tried again after two seconds of the wall clock, which the script's frames
  # outrun.
  sleep 2.5
  ask 'tap Stay\nawait-gone UnsavedNotice/Pill 5\nexpect maxLevel 3\nwait 1\nback\nawait Stay 5\nwait 1'
  grep -q '"QUIT?"' <<<"$line" && ! grep -q -e 'is lost if you quit now' -e 'NOT SAVED' <<<"$line" ||
    fail "The quit dialog or the notice still warned once all had landed: $line"
  close_game
  # The damage and the failed writes are logged errors, which fail the run; nothing else may be.
  ! grep '^error:' "$work/log" | grep -v -e '^error: player.bin is damaged' -e '^error: Could not write' ||
    fail "The run logged another error."
  grep -q '^warning: player.bin is set aside as player.bin.damaged' "$work/log" ||
    fail "The copy that landed was not logged: $(tail -n 5 "$work/log")"
  [ "$(cat "$data/player.bin.damaged")" = damaged ] || fail "The damaged profile was not kept."
  echo 'expect maxLevel 3' | play
}

# Saves that start failing while a dialog is open: the whole notice keeps off its buttons, and the
# pill then off the dialog's title too.
check_dialog() {
  mkdir "$data"
  printf 'login\ncampaign 1\n' | play
  open_game --content "$test_content"
  ask 'login\nshow test/UnsavedDialog\nawait UnsavedDialog/Card/High 2'
  forbid_writes
  ask 'give task-points 5\nawait UnsavedNotice/Notice 2\nwait 0.5\nexpect-clear Card/High\nexpect-on-screen UnsavedNotice/Notice'
  ask "await UnsavedNotice/Pill 7\nwait 0.5\n$(uncovered Card/High Card/Ribbon/Title)"
  chmod -R u+w "$data"
  close_game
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
  returning) check_returning ;;
  dialog) check_dialog ;;
  second-copy) check_second_copy ;;
  *) fail "There is no such case." ;;
esac
