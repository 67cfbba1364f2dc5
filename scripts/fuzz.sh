#!/usr/bin/env bash
# Runs the libFuzzer programs of a fuzz build (make fuzz, make fuzz-ci).
#   scripts/fuzz.sh BUILD time SECONDS [NAME...]  each target for SECONDS, growing a corpus kept in
#                                                BUILD/fuzz-corpus/NAME between runs
#   scripts/fuzz.sh BUILD runs COUNT [NAME...]    each target for COUNT inputs from seed 1, on a
#                                                fresh copy of the seed corpus
# Seeds come from fuzz/corpus/NAME and fuzz/crashes/NAME, which are only read; inputs that break
# a target are kept in BUILD/fuzz-artifacts/NAME/. Exits non-zero when any target broke.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1 mode=$2 amount=$3
shift 3
names=("$@")
if ((${#names[@]} == 0)); then
  for program in "$build"/fuzz/*_fuzz; do names+=("$(basename "${program%_fuzz}")"); done
fi
failed=()
for name in "${names[@]}"; do
  program="$build/fuzz/${name}_fuzz"
  if [ "$mode" = time ]; then
    corpus="$build/fuzz-corpus/$name"
    limit=(-max_total_time="$amount")
  else
    corpus="$build/fuzz-ci/$name"
    rm -rf "$corpus"
    limit=(-runs="$amount" -seed=1)
  fi
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  for seeds in "fuzz/corpus/$name" "fuzz/crashes/$name"; do
    [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null
  done
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  echo "== $name"
  if ! "$program" "$corpus" "${limit[@]}" "${dict[@]}" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts" -print_final_stats=1 2>"$build/fuzz-$name.log"; then
    tail -n 40 "$build/fuzz-$name.log"
    failed+=("$name")
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE" "$build/fuzz-$name.log" | tail -n 2
  fi
done
if ((${#failed[@]})); then
  echo "broken: ${failed[*]} (inputs in $build/fuzz-artifacts/)"
  exit 1
fi
