#!/usr/bin/env bash
# Set up, build and run every test: the ordinary build with all its suites,
# the same suites under ASan and UBSan, then bounded fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
export LEPRAVO_WERROR=ON

scripts/setup.sh

for preset in default sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j2
  ctest --preset "$preset" -j2
done

echo "== fuzzing"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2
scripts/fuzz.sh 30
