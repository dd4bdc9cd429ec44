#!/usr/bin/env bash
# tests/docs/figures.sh [OUTPUT]: each figure that the README and docs/rendering.md quote from the
# benchmark is in its kept output (docs/benchmark.txt), on the line that they name. A table names
# the line in its column "line", by the words that begin it, and the figure stands in the column
# before. With a field named too (`boss still`, `triangles_p50`), the figure is that field's value;
# otherwise a line of JSON gives a frame's median and 99th percentile (`frame_ms_p50` and
# `frame_ms_p99`), and a line of words gives each number as it stands. A value matches a figure
# rounded to the figure's places. The README's menus are rows of the benchmark's own table.
# Skipped while no output is kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
output=${1:-$root/docs/benchmark.txt}
[ -f "$output" ] || { echo "No benchmark output is kept in $output." >&2; exit 77; }
cd "$root"
failures=0

fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# The numbers of a text, one a line, without the commas between thousands.
numbers() { grep -oE '[0-9][0-9,]*(\.[0-9]+)?' | tr -d , || true; }
# Whether VALUE, rounded to as many places as FIGURE has, is FIGURE.
matches() { awk -v value="$1" -v figure="$2" 'BEGIN {
  places = index(figure, ".") ? length(figure) - index(figure, ".") : 0
  exit sprintf("%." places "f", value) != figure }'; }
# The last value of a field in a line of JSON: a report's own fields follow those of its frames.
field() { grep -oE "\"$1\":-?[0-9.]+" | tail -n 1 | cut -d: -f2; }

[ "$(head -c 7 "$output")" = "Commit " ] || fail "$output does not begin with its commit."

# page:number<TAB>figure<TAB>line's words<TAB>field, for each figure that the pages quote.
cited() {
  awk -F'|' -v OFS='\t' '
    function trim(text) { gsub(/^[ \t]+|[ \t]+$/, "", text); return text }
    !/^\|/ { line = 0; next }
    /^\|---/ { next }
    !line {
      for (i = 2; i < NF; ++i) if (trim($i) == "line") line = i
      next
    }
    {
      named = trim($line)
      if (named !~ /^`/) next
      split(named, parts, /`, `/)
      gsub(/`/, "", parts[1])
      gsub(/`/, "", parts[2])
      print FILENAME ":" FNR, trim($(line - 1)), parts[1], parts[2]
    }' README.md docs/rendering.md
}

count=0
while IFS=$'\t' read -r where figure words name; do
  count=$((count + 1))
  # The line that begins with those words, a label of the report or its own.
  found=$(sed 's/^ *//' "$output" | grep -E "^${words}[:, ]" || true)
  if [ "$(grep -c . <<<"$found")" != 1 ]; then
    fail "$where: \"$words\" begins $(grep -c . <<<"$found") lines of $output, not one."
    continue
  fi
  mapfile -t figures < <(numbers <<<"$figure")
  if [ -n "$name" ]; then
    values=("$(field "$name" <<<"$found")")
  elif [[ $found == *'{'* ]]; then
    values=("$(field frame_ms_p50 <<<"$found")" "$(field frame_ms_p99 <<<"$found")")
  else
    # Each number of the figure is one of the line's, in any order.
    mapfile -t values < <(numbers <<<"$found")
    for each in "${figures[@]}"; do
      grep -qxF "$each" < <(printf '%s\n' "${values[@]}") ||
        fail "$where: $each is not on the line \"$words\": $found"
    done
    continue
  fi
  if [ "${#figures[@]}" != "${#values[@]}" ]; then
    fail "$where: \"$figure\" gives ${#figures[@]} numbers for ${#values[@]} of \"$words\"."
    continue
  fi
  for i in "${!figures[@]}"; do
    matches "${values[i]:-none}" "${figures[i]}" ||
      fail "$where: ${figures[i]} is not ${values[i]:-missing}, of \"$words\"${name:+, $name}."
  done
done < <(cited)
((count > 0)) || fail "Neither the README nor docs/rendering.md names a line of $output."

# The menus' table of the README, after its heading row, holds rows of the benchmark's own.
while IFS=: read -r number row; do
  grep -qxF "$row" "$output" || fail "README.md:$number: the benchmark has no row $row"
done < <(awk '/^\| menus \|/ { menus = 1; next } !/^\|/ { menus = 0 }
  menus && !/^\|---/ { print FNR ":" $0 }' README.md)

((failures == 0))
