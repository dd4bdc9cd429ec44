#!/usr/bin/env bash
# The player's executable holds none of the developer tools: no symbol that their objects define is
# defined in it.
set -euo pipefail
build=${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}
nm=$(command -v llvm-nm-19 || command -v nm)
objects=("$build"/CMakeFiles/driver.dir/src/game/devtools/*.o)
[ -e "${objects[0]}" ] || { echo "no developer tools were built" >&2; exit 1; }

# The strong symbols only: templates of the standard library are defined weakly everywhere.
defined() {
  "$nm" --defined-only --extern-only --format=posix "$@" 2>/dev/null |
    awk '$2 ~ /^[TDBR]$/ {print $1}' | sort -u
}
tools=$(mktemp)
trap 'rm -f "$tools"' EXIT
defined "${objects[@]}" >"$tools"
[ -s "$tools" ] || { echo "the developer tools define nothing" >&2; exit 1; }

leaked=$(defined "$build/marksfield" | comm -12 - "$tools")
if [ -n "$leaked" ]; then
  echo "marksfield holds developer tools:" >&2
  head -20 <<<"$leaked" >&2
  exit 1
fi
