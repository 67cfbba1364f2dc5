#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that everything lands where a Debian
# desktop looks for it: the program in games/, what ships beside it in share/games/boxhall, the
# menu entry, the icons and the software-centre description, the last two valid.
# Usage: tests/install/layout.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
expect() {  # expect TEST PATH WHAT
  if ! test "$1" "$prefix/$2"; then
    echo "missing: $2 ($3)"
    failures=$((failures + 1))
  fi
}
expect -x games/boxhall "the program"
data=share/games/boxhall
expect -f $data/stowbox.dll "the shipped database"
expect -f $data/Sets/Davudevov.xml "the default collection"
expect -f $data/VERSION "the version of the programs"
expect -f "$data/Skins/Original MS DOS/New_Original MSDOS.ini" "the default skin"
for language in English French German Italian Portuguese Spanish; do
  expect -f $data/Boxhall-$language.html "the help in $language"
done
expect -f share/applications/boxhall.desktop "the menu entry"
expect -f share/metainfo/example.boxhall.Boxhall.metainfo.xml "the software-centre description"
for size in 16 24 32 48 64 128 256; do
  expect -f share/icons/hicolor/${size}x$size/apps/boxhall.png "the icon at $size pixels"
done
# Nothing of the build's own (tests, tools, the working folder of a played build) is installed.
while IFS= read -r file; do
  echo "unexpected: $file"
  failures=$((failures + 1))
done < <(cd "$prefix" && find . -type f ! -path ./games/boxhall ! -path "./$data/*" \
  ! -path ./share/applications/boxhall.desktop ! -path './share/metainfo/*.metainfo.xml' \
  ! -path './share/icons/hicolor/*/apps/boxhall.png')
for leftover in settings.dat @ @.lock; do
  if [ -e "$prefix/$data/$leftover" ]; then
    echo "unexpected: $data/$leftover"
    failures=$((failures + 1))
  fi
done

desktop-file-validate "$prefix/share/applications/boxhall.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || failures=$((failures + 1))
# The menu entry and the description name the same program and entry.
grep -qx 'Exec=boxhall' "$prefix/share/applications/boxhall.desktop" || {
  echo "the menu entry does not start boxhall"
  failures=$((failures + 1))
}
grep -q '<launchable type="desktop-id">boxhall.desktop</launchable>' \
  "$prefix"/share/metainfo/*.metainfo.xml || {
  echo "the description does not launch boxhall.desktop"
  failures=$((failures + 1))
}

if ((failures)); then
  echo "$failures problem(s) in the installed layout"
  exit 1
fi
echo "installed layout: complete"
