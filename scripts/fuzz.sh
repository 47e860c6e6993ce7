#!/usr/bin/env bash
# Runs each fuzzer of the fuzz build from its seeds for a bounded time: the
# given seconds of one core each. They all run at once; where there are fewer
# cores than fuzzers, for longer in proportion, so that each still gets its
# share of a core for that long.
# Any crash, sanitizer finding or leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

# Each fuzzer's corpus and log live here, removed however the run ends,
# and no fuzzer outlives the run.
work=$(mktemp -d)
trap 'kill $(jobs -pr) 2>/dev/null || true; rm -rf "$work"' EXIT

names=(conversions leggidati extended)
cores=$(nproc)
((cores < ${#names[@]})) || cores=${#names[@]}
wall=$(((seconds * ${#names[@]} + cores - 1) / cores))

echo "fuzzing ${names[*]} at once for ${wall}s on $cores cores"
declare -A running
for name in "${names[@]}"; do
  mkdir "$work/$name"
  build/fuzz/fuzz/${name}_fuzzer -max_total_time="$wall" -max_len=12000 -print_final_stats=0 \
    "$work/$name" "fuzz/seeds/$name" 2>"$work/$name.log" &
  running[$name]=$!
done

failed=0
for name in "${names[@]}"; do
  if wait "${running[$name]}"; then
    echo "$name: $(grep -E '^Done' "$work/$name.log")"
  else
    echo "$name failed:"
    tail -n 40 "$work/$name.log"
    failed=$((failed + 1))
  fi
done
echo "fuzzing: $((${#names[@]} - failed)) passed, $failed failed"
((failed == 0))
