#!/usr/bin/env bash
# The end-to-end test against the Windows program under Wine:
#
#   scripts/windows_end_to_end.sh [PROGRAM.exe [DRIVER OPTIONS...]]
#
# PROGRAM.exe is build/windows/src/app/lepravo.exe unless given; the driver
# is the default build's. One warm Wine serves every case. Its desktop stays
# on the display it started on, and shows no window without one: it gets an
# X server of its own here, since the driver's, where the program's windows
# open, comes and goes with the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/x_session.sh

program=${1:-build/windows/src/app/lepravo.exe}
x_session_start --window-manager
LEPRAVO_PROGRAM="scripts/wine.sh \"$program\"" \
  scripts/wine_session.sh build/default/tests/e2e/e2e_tests "${@:2}"
