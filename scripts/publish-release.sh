#!/usr/bin/env bash
# Publishes a release for the game's updater: packs a program folder into a .tar.gz, writes the
# control file TestWU.INF with every file's size and SHA-256, and signs it with minisign. Upload
# the contents of OUT_DIR to the folder "wuTestWU" under the update address.
#
# usage: scripts/publish-release.sh PROGRAM_FOLDER OUT_DIR SECRET_KEY [options]
#   --version V          the version offered (default: what PROGRAM_FOLDER/boxhall-cli --version says)
#   --texts DIR          what's-new and licence texts: whatsnew-XX.txt and eula-XX.txt, XX one of
#                        pt en fr sp ge it
#   --expires-days N     the control file is refused N days from today (default 90, at most 365;
#                        the game refuses one that expires more than 366 days after its date)
#   --expires DD/MM/YYYY the same as a date (UTC), within the same limit
#
# Dates are UTC calendar days. A bad release is withdrawn by publishing a higher version: the game
# never takes a control file older (by version or date) than one it has seen.
#   --arch ARCH          only for programs built for ARCH (such as x86_64)
#   --legacy             a legacy (not prehashed) minisign signature
set -euo pipefail

die() { echo "publish-release: $*" >&2; exit 1; }
(($# >= 3)) || die "usage: $0 PROGRAM_FOLDER OUT_DIR SECRET_KEY [--version V] [--texts DIR] [--expires-days N | --expires DD/MM/YYYY] [--arch ARCH] [--legacy]"
folder=$(cd "$1" && pwd) || die "no program folder $1"
out=$2
key=$3
shift 3
version="" texts="" days=90 expires="" arch="" legacy=()
while (($#)); do
  case $1 in
    --version) version=$2; shift 2 ;;
    --texts) texts=$2; shift 2 ;;
    --expires-days) days=$2; shift 2 ;;
    --expires) expires=$2; shift 2 ;;
    --arch) arch=$2; shift 2 ;;
    --legacy) legacy=(-l); shift ;;
    *) die "unknown option $1" ;;
  esac
done
if [[ -z $version && -f $folder/VERSION ]]; then
  version=$(head -n 1 "$folder/VERSION")
fi
if [[ -z $version ]]; then
  [[ -x $folder/boxhall-cli ]] || die "no --version, no $folder/VERSION and no $folder/boxhall-cli to ask"
  version=$("$folder/boxhall-cli" --version | sed -n 's/^boxhall //p')
fi
[[ $version =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || die "\"$version\" is not a version like 1.2.0"
[[ $days =~ ^[0-9]+$ ]] && ((10#$days <= 365)) ||
  die "--expires-days must be a whole number of days from 0 to 365, not \"$days\""
today=$(date -u +%d/%m/%Y)
if [[ -n $expires ]]; then
  [[ $expires =~ ^([0-9]{2})/([0-9]{2})/([0-9]{4})$ ]] || die "--expires needs DD/MM/YYYY, not \"$expires\""
  until=$(date -u -d "${BASH_REMATCH[3]}-${BASH_REMATCH[2]}-${BASH_REMATCH[1]}" +%s 2>/dev/null) ||
    die "--expires $expires is not a day"
  now=$(date -u -d "$(date -u +%Y-%m-%d)" +%s)
  ((until >= now && until - now <= 365 * 86400)) ||
    die "--expires $expires must be from today to 365 days from today (UTC)"
else
  expires=$(date -u -d "+$((10#$days)) days" +%d/%m/%Y)
fi
command -v minisign >/dev/null || die "minisign is missing (apt-get install minisign)"

mkdir -p "$out"
out=$(cd "$out" && pwd)
package=boxhall-$version.tar.gz

# The package says which version it is: the updater reads a folder's version from VERSION.
echo "$version" >"$folder/VERSION"
cd "$folder"
# Player data and the updater's own places never go into a package; links are refused by the
# game, so they must not be there either.
exclude=(-path ./@ -o -path './@*' -o -path ./settings.dat -o -path './settings.dat.*'
         -o -path ./stowbox.dll -o -path './stowbox.dll.*' -o -ipath './WUPDATE.*'
         -o -path './damaged-*' -o -path './.update-*')
links=$(find . -mindepth 1 \( "${exclude[@]}" \) -prune -o -type l -print)
[[ -z $links ]] || die "the program folder holds links, which a package cannot: $links"
find . -mindepth 1 \( "${exclude[@]}" \) -prune -o \( -type f -o -type d \) -print | sed 's|^\./||' |
  LC_ALL=C sort >"$out/.entries"
tar --no-recursion --owner=0 --group=0 --numeric-owner -czf "$out/$package" -T "$out/.entries"
rm "$out/.entries"
cd - >/dev/null

listed() { echo "$1=$(stat -c %s "$out/$1") $(sha256sum "$out/$1" | cut -d' ' -f1)"; }
files=("$(listed "$package")")
sections=""
if [[ -n $texts ]]; then
  for kind in whatsnew eula; do
    for code in PT EN FR SP GE IT; do
      name=$kind-${code,,}.txt
      [[ -f $texts/$name ]] || continue
      cp "$texts/$name" "$out/$name"
      files+=("$(listed "$name")")
      sections+=$'\n'"[$kind$code]"$'\n'"file=$name"
    done
  done
fi

{
  echo "[Update]"
  echo "Version=$version"
  echo "Date=$today"
  echo "Expires=$expires"
  echo "Package=$package"
  [[ -z $arch ]] || echo "Arch=$arch"
  echo "[Files]"
  printf '%s\n' "${files[@]}"
  [[ -z $sections ]] || echo "${sections#$'\n'}"
} >"$out/TestWU.INF"

minisign -S "${legacy[@]}" -s "$key" -m "$out/TestWU.INF" -x "$out/TestWU.INF.minisig" \
  -t "boxhall $version" >/dev/null
echo "published boxhall $version in $out: $package, TestWU.INF, TestWU.INF.minisig"
