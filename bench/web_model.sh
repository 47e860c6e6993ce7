#!/usr/bin/env bash
# Times the model's run with the presets and 19999 steps natively and as
# WebAssembly under node (bench/model_run.cpp), the two programs alternately,
# and prints the median of each and their ratio. Builds nothing: it runs the
# ordinary build's program and the web build's.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${NATIVE_BUILD:-build/default}/bench/model_run
web=${WEB_BUILD:-build/web}/bench/model_run.js
runs=${RUNS:-9}

if [ ! -x "$native" ] || [ ! -f "$web" ]; then
  echo "Build first: cmake --build --preset default --target model_run && cmake --build --preset web --target model_run" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for _ in $(seq "$runs"); do
  "$native" >>"$work/native"
  node "$web" >>"$work/node"
done

median() { grep -o 'model_run_ms=[0-9.]*' "$1" | cut -d= -f2 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
native_ms=$(median "$work/native")
node_ms=$(median "$work/node")
echo "model run: native ${native_ms} ms, node ${node_ms} ms (medians of $runs runs)"
awk -v a="$node_ms" -v b="$native_ms" 'BEGIN { printf "ratio model run node / native = %.2f\n", a / b }'
