#!/usr/bin/env bash
# Each saved file of a player who has come some way is cut short, has a bit flipped, is emptied,
# or has a folder in its place, and the game starts on it. It must start, keep the campaign (at
# most one level is lost) and the dollars, and log one line that names the file; or refuse to
# start with a message that names it, leaving it as it was. A flipped bit that would still read is
# found by the file's digest, and the previous version is used. A damaged store file is set aside,
# so that its receipts can be rescued. A folder that can be written but not read, and a data path
# through a file, are refused too.
set -euo pipefail
build=$(realpath "${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}")
dev=$build/marksfield-dev
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT

# A session on the undamaged files. One that fails ends the table with its log, which the rows would
# not tell.
session() { # SEED SCRIPT
  printf "$2" | "$dev" --data-dir "$work/base" --script - --seed "$1" >/dev/null 2>"$work/session.log" ||
    { echo "The session with seed $1 failed:" >&2; grep -v '^info' "$work/session.log" | tail -n 20 >&2; exit 1; }
}

# Two sessions, so that every file has a previous version.
session 1 'give level 8\ngive dollars 3000\nlogin\ncampaign +1\n'
session 2 'store ok\nlogin\ncampaign +1\n'
# A purchase for good, kept in the store's file.
session 3 'store ok\nlogin\nwait 3\ntap RemoveBannerPanel/Button\nawait-gone AdBanner 2\n'
probe='await Login\nstate ledger.level\nstate ledger.dollars\n'
read -r level dollars < <(printf "$probe" | "$dev" --data-dir "$work/base" --script - | tr '\n' ' '; echo)
[ -n "${dollars:-}" ] || { echo "The undamaged files gave no level and dollars." >&2; exit 1; }

damage() { # FILE KIND
  case $2 in
    cut) truncate -s $(($(stat -c %s "$1") / 2)) "$1" ;;
    flipped) # The middle byte becomes "Z", or "Y" where it is a "Z" already (usr.bin differs at
      # each save), so that a text stays text and the digest has to find the change.
      local at byte
      at=$(($(stat -c %s "$1") / 2))
      byte=$(od -An -tu1 -j "$at" -N1 "$1" | tr -d ' ')
      printf "$( ((byte == 0x5a)) && echo Y || echo Z)" | dd of="$1" bs=1 seek="$at" conv=notrunc status=none ;;
    emptied) : >"$1" ;;
    folder) rm "$1" && mkdir "$1" ;;
  esac
}

failures=0 rows=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

for file in player.bin prefs.json usr.bin salt.bin store.json; do
  [ -f "$work/base/$file" ] || fail "The sessions left no $file."
  for kind in cut flipped emptied folder; do
    rows=$((rows + 1))
    case=$work/$file-$kind
    cp -r "$work/base" "$case"
    damage "$case/$file" $kind
    status=0
    # The store reads its receipts in the lobby.
    extra=
    [ $file != store.json ] || extra='login\nwait 3\n'
    printf "$probe$extra" | "$dev" --data-dir "$case" --script - --keep-going >"$case.out" 2>"$case.log" || status=$?
    named=$(grep -c "^error: .*$file" "$case.log" || true)
    if [ $kind = folder ]; then
      grep -q "saved file .*$file cannot be read" "$case.log" && [ -d "$case/$file" ] ||
        fail "$file $kind: not refused, or not left alone: $(head -c 300 "$case.log")"
      continue
    fi
    if [ $file = store.json ] && { ((named != 1)) || ! [ -f "$case/$file.damaged" ]; }; then
      fail "$file $kind: the receipts were not set aside with one line: $(head -c 300 "$case.log")"
    fi
    read -r got_level got_dollars < <(tr '\n' ' ' <"$case.out") || true
    if ((${got_level:-0} < level - 1 || ${got_dollars:-0} < dollars / 2)); then
      fail "$file $kind: the start found level ${got_level:-none} and ${got_dollars:-no} dollars, not $level and $dollars"
    elif ((named != 1)); then
      fail "$file $kind: $named lines name the file: $(head -c 300 "$case.log")"
    elif [ $kind = flipped ] && [ -f "$work/base/$file.prev" ] && [ $file != salt.bin ] &&
      ! grep -q "^error: $file is damaged (its digest does not match).* previous version is used" "$case.log"; then
      fail "$file $kind: the previous version was not used: $(head -c 300 "$case.log")"
    fi
  done
done

# Damaged tables are unpacked again from the game's archive.
rows=$((rows + 1))
cp -r "$work/base" "$work/tables"
tables=$(find "$work/tables" -name TableData.bin)
truncate -s $(($(stat -c %s "$tables") / 2)) "$tables"
printf "$probe" | "$dev" --data-dir "$work/tables" --script - --keep-going >"$work/tables.out" 2>"$work/log" || true
cmp -s "$work/tables.out" <(printf '%s\n' "$level" "$dollars") && grep -q 'TableData.bin is unpacked again' "$work/log" ||
  fail "Damaged tables: $(cat "$work/tables.out" "$work/log" | head -c 300)"

# A folder in the tables' place, or a file in their folder's, cannot be unpacked over; the refusal
# names what stands in the way, and neither room nor permission.
refused() { # CASE SCREEN TEXT
  rows=$((rows + 1))
  printf 'await %s 10\nstate texts\n' "$2" |
    "$dev" --data-dir "$work/$1" --script - --keep-going >"$work/tables.out" 2>"$work/log" || true
  grep -qF "$3" "$work/tables.out" && ! grep -qE 'NO ROOM|Let the game write' "$work/tables.out" ||
    fail "$1: $(cat "$work/tables.out" "$work/log" | head -c 300)"
}
cp -r "$work/base" "$work/table-folder"
tables=$(find "$work/table-folder" -name TableData.bin)
rm "$tables" && mkdir "$tables"
refused table-folder FolderInTheWayRoot 'as ReadWritePath/Config/TableData.bin in the data folder is a folder'
cp -r "$work/base" "$work/config-file"
rm -r "$work/config-file/ReadWritePath/Config" && touch "$work/config-file/ReadWritePath/Config"
refused config-file FileInTheWayRoot 'as ReadWritePath/Config in the data folder is a file'

# A folder that can be written but not read could not be locked; a path through a file no folder.
unprivileged=()
((EUID != 0)) || unprivileged=(setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-dac_override,-dac_read_search)
cp -r "$work/base" "$work/write-only" && chmod 300 "$work/write-only"
printf "$probe" | "${unprivileged[@]}" "$dev" --data-dir "$work/write-only" --script - >/dev/null 2>"$work/log" &&
  fail "A folder that cannot be read was used."
grep -q 'cannot be used' "$work/log" || fail "The write-only folder was refused without a reason: $(cat "$work/log")"
chmod 700 "$work/write-only"
cp -r "$work/base" "$work/private" && chmod 000 "$work/private/player.bin"
printf "$probe" | "${unprivileged[@]}" "$dev" --data-dir "$work/private" --script - >/dev/null 2>"$work/log" &&
  fail "A profile that cannot be read was used."
grep -q 'player.bin cannot be read (Permission denied)' "$work/log" || fail "No reason: $(cat "$work/log")"
touch "$work/file"
printf "$probe" | "$dev" --data-dir "$work/file/data" --script - >/dev/null 2>"$work/log" &&
  fail "A data path through a file was used."
grep -q 'Not a directory' "$work/log" || fail "No reason: $(cat "$work/log")"

echo "damage table: $rows damaged files and 3 unusable folders"
echo "$((rows + 3 - failures)) passed, $failures failed"
((failures == 0))
