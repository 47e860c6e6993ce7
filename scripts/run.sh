#!/usr/bin/env bash
# Installs what building and running lepravo needs, builds the program and
# starts it. The tests' packages are the test command's (scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# A new build tree leaves the tests out, since their packages may be missing;
# a tree that the test command configured keeps its settings, so that nothing
# is built again.
configure=()
[ -f build/default/CMakeCache.txt ] || configure=(-DBUILD_TESTING=OFF)
cmake --preset default "${configure[@]}" >/dev/null
cmake --build --preset default -j2 --target lepravo

program=build/default/src/app/lepravo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "lepravo: no display to open its window on; start it under Xvfb (Debian's xvfb) with:" \
    "xvfb-run -a -s '-screen 0 1280x1024x24' $program" >&2
  exit 1
fi
exec "$program"
