#!/usr/bin/env bash
# `cmake --install` lays out the game as a packaged one: the program, its content, a desktop entry,
# an icon, a metainfo file and a man page; and each of these passes its validator where one is there.
set -euo pipefail
build=${MARKSFIELD_BUILD:-$(dirname "$0")/../../build}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
for file in bin/marksfield share/applications/marksfield.desktop \
  share/icons/hicolor/scalable/apps/marksfield.svg share/metainfo/marksfield.metainfo.xml \
  share/man/man6/marksfield.6 share/marksfield/content; do
  [ -e "$root/usr/$file" ] || { echo "cmake --install left out $file" >&2; exit 1; }
done

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/marksfield.metainfo.xml"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/marksfield.desktop"
fi
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$root/usr/share/man/man6/marksfield.6" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
fi
