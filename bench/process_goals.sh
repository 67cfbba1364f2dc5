#!/usr/bin/env bash
# Whole-process measurements: loading a level of a 5 MB collection beside xmllint and beside the
# same 5,000 levels as a plain-text collection, and 20,000
# steps with undo and redo on a 100 x 100 level beside a 10 x 10 one (time and peak memory).
# Usage: bench/process_goals.sh [BUILD]   (needs hyperfine and xmllint: apt-get install hyperfine libxml2-utils)
set -euo pipefail
build=${1:-build}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/bench/make_bench_files" "$dir"
cli="$build/bin/boxhall-cli"
echo "== load level 5000 of $(du -h "$dir/big.xml" | cut -f1) collection"
hyperfine -N -w 3 "$cli show $dir/big.xml 5000" "$cli show $dir/big.txt 5000" \
  "xmllint --noout $dir/big.xml"
echo "== 20,000 actions"
hyperfine -N -w 3 "$cli play $dir/room10.xml 1 @$dir/steps.txt" "$cli play $dir/room100.xml 1 @$dir/steps.txt"
for n in 10 100; do
  /usr/bin/time -f "room$n: peak resident memory %M KB" "$cli" play "$dir/room$n.xml" 1 "@$dir/steps.txt" >/dev/null
done
