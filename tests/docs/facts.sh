#!/usr/bin/env bash
# The pages say what the game holds: every file they name is there, unless its line calls it an
# example; the README counts the guns that the arsenal lists; and the README and the man page say
# of Escape in the lobby what --help says.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${MARKSFIELD_BUILD:-$root/build}
cd "$root"
failures=0

fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# A page names a file by its path from the page, from the top, or from content/ or the code's
# folders, as the page's context makes plain. What a build makes, and the benchmark's output,
# which tests/docs/figures.sh holds the pages to, are left out.
path='[A-Za-z0-9_.-]*(/[A-Za-z0-9_.()-]+)+\.(yaml|csv|svg|glsl|play|json|sh|cpp|h|cmake|txt|md|jpg|png|proto|zip|6)\b'
for page in README.md docs/*.md; do
  while IFS=: read -r number line; do
    grep -q 'an example' <<<"$line" && continue
    while read -r named; do
      case $named in build/* | */benchmark.txt | benchmark.txt) continue ;; esac
      found=false
      for base in "$(dirname "$page")" . content src src/engine src/game; do
        [ -e "$base/$named" ] && found=true && break
      done
      $found || fail "$page:$number names $named, which is not there."
    done < <(grep -oE "$path" <<<"$line")
  done < <(grep -nE "$path" "$page")
done

# The arsenal lists the rifles and the shotguns, crossbows among the rifles, whose isCommon is 1
# and whose grade is not below 0.
tables=(content/tables/Weapon.csv)
[ ! -d content/tables/Weapon ] || tables+=(content/tables/Weapon/*.csv)
guns=$(awk -F, '
  FNR == 1 { for (i = 1; i <= NF; ++i) column[$i] = i; next }
  /^#/ || $1 == "id" { next }
  $column["isCommon"] == 1 && $column["grade"] >= 0 &&
    ($column["weaponType"] == 0 || $column["weaponType"] == 2) { ++guns }
  END { print guns + 0 }' "${tables[@]}")
told=$(grep -oE '[0-9]+ rifles, crossbows and shotguns' README.md | cut -d' ' -f1)
[ "$told" = "$guns" ] || fail "The README counts ${told:-no} guns to earn; the arsenal lists $guns."

# --help, the README and the man page: in the lobby, Escape asks whether to quit.
asks='Escape asks whether to quit'
"$build/marksfield" --help | grep -q "$asks" || fail "marksfield --help no longer says: $asks."
grep -q "$asks" README.md || fail "The README does not say, as --help does: $asks."
sed 's/\\-/-/g' packaging/marksfield.6 | tr '\n' ' ' | grep -q "lobby, over any panel, $asks" ||
  fail "The man page does not say, as --help does, that in the lobby $asks."

((failures == 0))
