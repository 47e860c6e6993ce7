#!/usr/bin/env bash
# Set up, build and start lepravo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j2

program=build/default/src/app/lepravo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "lepravo: no display to open its window on; start it under Xvfb with: xvfb-run -a -s '-screen 0 1280x1024x24' $program" >&2
  exit 1
fi
exec "$program"
