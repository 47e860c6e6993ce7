#!/usr/bin/env bash
# Set up, build and run every test: the ordinary build with all its suites,
# the same suites under ASan and UBSan, the arm64 build with its suites and
# the end-to-end test under qemu, the Windows build with its suites under
# Wine, the Debian packages, then bounded fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
export LEPRAVO_WERROR=ON

scripts/setup.sh

for preset in default sanitize arm64; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j2
  ctest --preset "$preset" -j2
done

# The host's end-to-end driver against the arm64 program: the expected
# pictures come from the x86-64 model, so passing means the same pixels.
echo "== arm64 end to end"
LEPRAVO_PROGRAM="qemu-aarch64 -L / build/arm64/src/app/lepravo" build/default/tests/e2e/e2e_tests --gtest_brief=1

# The Windows build's suites, run under Wine (see cmake/Tests.cmake).
echo "== windows build"
cmake --preset windows >/dev/null
cmake --build --preset windows -j2
ctest --preset windows -j2

echo "== packages"
scripts/package_test.sh

echo "== fuzzing"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2
scripts/fuzz.sh 30
