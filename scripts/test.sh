#!/usr/bin/env bash
# Set up, build and run every test: the ordinary build with all its suites,
# the same suites under ASan and UBSan, the arm64 build with its suites and
# the end-to-end test under qemu, the page built to WebAssembly, the Windows
# build with its suites and the end-to-end test under Wine and, beside them,
# what Orca says of the program and the page, the page's suites under node
# and in three browsers, the Debian packages and the Windows installer,
# then bounded fuzzing runs. Warnings are errors in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test

# Heads each part of the run with the time spent so far, so that a slow
# part shows in the log.
part() {
  echo "== $1 (at ${SECONDS} s)"
}

# Configures a preset with warnings as errors, plus the given settings. The
# cache keeps them, so a later plain `cmake --preset <name>` (scripts/run.sh
# makes one) changes nothing and builds nothing again.
configure() {
  cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${@:2}" >/dev/null
}

# The ordinary build must have its tests and benchmarks, which a tree that
# scripts/run.sh made may have left out.
configure default -DBUILD_TESTING=ON -DLEPRAVO_BENCH=ON
configure sanitize
configure arm64
for preset in default sanitize arm64; do
  part "$preset build"
  cmake --build --preset "$preset" -j2
  ctest --preset "$preset" -j2
done

# The host's end-to-end driver against the arm64 program: the expected
# pictures come from the x86-64 model, so passing means the same pixels.
part "arm64 end to end"
LEPRAVO_PROGRAM="qemu-aarch64 -L / build/arm64/src/app/lepravo" build/default/tests/e2e/e2e_tests --gtest_brief=1

# The page, built to WebAssembly, with the npm packages that drive its
# browsers (pinned in tests/web/package-lock.json; nothing downloads a
# browser). Its pictures come from the ordinary build's model.
part "web build"
configure web -DLEPRAVO_EXPECTED_PLOT="$PWD/build/default/tests/e2e/expected_plot"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
cmake --build --preset web -j2

part "windows build"
configure windows
cmake --build --preset windows -j2

# What the Orca screen reader says of the ordinary build's program and of
# the page in Chromium and Firefox. It spends most of its time waiting for
# speech, and the Windows suites below leave a core idle while they take
# their X display in turn, so it runs beside them, on a desktop of its own.
part "windows suites, and beside them the screen reader"
# In a process group of its own, so that a run stopped early stops it too.
setsid ctest --preset web -R '^screen_reader_speech$' >build/screen_reader.log 2>&1 &
screen_reader=$!
trap 'kill -- "-$screen_reader" "$screen_reader" 2>/dev/null || true' EXIT
# The Windows build's suites, run under Wine (see cmake/Tests.cmake), then
# the host's end-to-end driver against the Windows program: the expected
# pictures come from the x86-64 Linux model.
ctest --preset windows -j2
scripts/windows_end_to_end.sh build/windows/src/app/lepravo.exe --gtest_brief=1
part "screen reader"
result=0
wait "$screen_reader" || result=$?
cat build/screen_reader.log
[ "$result" -eq 0 ] || exit "$result"

# The model's, the core's and the face's suites under node, then the page in
# Debian's chromium, firefox-esr and WebKitGTK's MiniBrowser. The page's
# suites spend much of their time waiting on their browsers, so more of
# them run at once than there are cores.
part "web suites"
ctest --preset web -j2 -LE page -E '^screen_reader_speech$'
ctest --preset web -j4 -L page

part "packages"
scripts/package_test.sh
scripts/windows_package_test.sh

part "fuzzing"
configure fuzz
cmake --build --preset fuzz -j2
scripts/fuzz.sh 30
part "all passed"
