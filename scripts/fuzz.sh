#!/usr/bin/env bash
# Runs each fuzzer of the fuzz build for a bounded time from its seeds.
# Any crash, sanitizer finding or leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

names=(conversions leggidati extended)
for name in "${names[@]}"; do
  corpus=$(mktemp -d)
  echo "fuzzing $name for ${seconds}s"
  build/fuzz/fuzz/${name}_fuzzer -max_total_time="$seconds" -max_len=12000 -print_final_stats=0 \
    "$corpus" "fuzz/seeds/$name" 2>"$corpus.log" || { tail -n 40 "$corpus.log"; exit 1; }
  grep -E '^Done' "$corpus.log"
  rm -rf "$corpus" "$corpus.log"
done
echo "fuzzing: ${#names[@]} passed, 0 failed"
