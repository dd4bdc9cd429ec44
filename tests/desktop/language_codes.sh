#!/usr/bin/env bash
# --lang takes the codes of the languages that the game is written in: both executables' --help, the
# README and the man page list the same ones. Another code is named on standard error, with the
# codes, in one line, and the game speaks English as it does without one.
set -euo pipefail
here=$(dirname "$0")
build=${MARKSFIELD_BUILD:-$here/../../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# The codes that a --help lists for --lang, one a line.
help_codes() { "$1" --help | sed -n 's/^ *--lang .*: //p' | tr -d ' ' | tr , '\n' | sort; }
# The codes in the README's paragraph on --lang, and in the man page's.
readme_codes() {
  awk -v RS= "/\`--lang\` takes/ { print; exit }" "$here/../../README.md" |
    grep -oE "\`[a-z]{2}\`" | tr -d "\`" | sort
}
man_codes() {
  sed -n '/^\.BI \\-\\-lang/,/^\.TP/p' "$here/../../packaging/marksfield.6" | tr '\n' ' ' |
    sed 's/.*system.s: *//; s/\..*//; s/ or /, /' | tr -d ' ' | tr , '\n' | sort
}

codes=$(help_codes "$build/marksfield")
[ "$(wc -l <<<"$codes")" -gt 1 ] || fail "marksfield --help lists no codes for --lang."
[ "$(help_codes "$build/marksfield-dev")" = "$codes" ] ||
  fail "marksfield-dev --help lists other codes for --lang than marksfield --help: $codes"
[ "$(readme_codes)" = "$codes" ] || fail "The README lists other codes for --lang than --help."
[ "$(man_codes)" = "$codes" ] || fail "The man page lists other codes for --lang than --help."

# run CODE: the title screen's texts after login, with its standard error in $work/errors.
run() {
  rm -rf "$work/data"
  printf 'login\nstate texts\n' |
    "$build/marksfield-dev" --data-dir "$work/data" --script - --lang "$1" 2>"$work/errors"
}

english=$(run en)
for known in de pt_BR ja_JP.UTF-8; do
  run "$known" >/dev/null
  ! grep -q -- --lang "$work/errors" || fail "--lang $known was not taken: $(cat "$work/errors")"
done
[ "$(run jp)" = "$english" ] || fail "--lang jp did not speak English."
warning=$(grep -- --lang "$work/errors") || fail "--lang jp was not named on standard error."
[ "$(wc -l <<<"$warning")" = 1 ] || fail "--lang jp was named in more than one line: $warning"
for code in jp $codes; do
  grep -qw -- "$code" <<<"$warning" || fail "The warning does not name $code: $warning"
done

# The player's executable says the same before it finds out that it cannot use its data folder.
touch "$work/file"
env -u DISPLAY -u WAYLAND_DISPLAY "$build/marksfield" --data-dir "$work/file/data" --lang jp \
  2>"$work/errors" && fail "The game started on a data folder in a file."
grep -qxF "marksfield: ${warning#marksfield-dev: }" "$work/errors" ||
  fail "marksfield did not name --lang jp as marksfield-dev does: $(cat "$work/errors")"
