#!/usr/bin/env bash
# Unpacks the Debian package into a temporary folder and starts the installed game there, with
# no screen and a home of its own: it must come up (its data in the user's data folder, the start
# dialog waiting), and close with status 0 on SIGTERM, leaving the player's files behind.
# Usage: tests/install/smoke.sh PACKAGE.deb
set -euo pipefail
package=$1
work=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "smoke test: $*" >&2
  exit 1
}

dpkg-deb -x "$package" "$work/root"
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
data="$work/home/data/boxhall"
env QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  XDG_RUNTIME_DIR="$work/run" "$work/root/usr/games/boxhall" &
game=$!

for _ in $(seq 150); do
  [ -f "$data/@/stowbox.mdb" ] && [ -f "$data/@.lock" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its start dialog"
  sleep 0.2
done
[ -f "$data/@/stowbox.mdb" ] || fail "no working copy of the data in $data after 30 seconds"
sleep 2
kill -0 "$game" 2>/dev/null || fail "the game did not stay up"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "the game ended with status $status on SIGTERM"
[ -f "$data/stowbox.dll" ] || fail "the player's database is missing from $data"
[ ! -e "$data/@" ] || fail "the working folder was left behind"
for written in @ @.lock settings.dat; do
  [ ! -e "$work/root/usr/share/games/boxhall/$written" ] ||
    fail "the game wrote $written into its installed folder"
done
echo "smoke test: the installed game started, kept its data in \$XDG_DATA_HOME/boxhall and closed"
