#!/usr/bin/env bash
# Runs each fuzzer of the fuzz build for a bounded time from its seeds.
# Any crash, sanitizer finding or leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

# Each fuzzer's corpus and log live here, removed however the run ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=(conversions leggidati extended)
for name in "${names[@]}"; do
  corpus=$work/$name
  log=$work/$name.log
  mkdir "$corpus"
  echo "fuzzing $name for ${seconds}s"
  build/fuzz/fuzz/${name}_fuzzer -max_total_time="$seconds" -max_len=12000 -print_final_stats=0 \
    "$corpus" "fuzz/seeds/$name" 2>"$log" || { tail -n 40 "$log"; exit 1; }
  grep -E '^Done' "$log"
done
echo "fuzzing: ${#names[@]} passed, 0 failed"
