#!/usr/bin/env bash
# The end-to-end test against the Windows program under Wine:
#
#   scripts/windows_end_to_end.sh [PROGRAM.exe [DRIVER OPTIONS...]]
#
# WINDOWS_BUILD (build/windows) is the Windows build tree, whose program
# PROGRAM.exe is unless given, and whose programs keep Wine's desktop open;
# the driver is DEFAULT_BUILD's (build/default). One warm Wine serves every
# case. Its desktop stays on the display it started on, and shows no window
# without one: it gets an X server of its own here, since the driver's, where
# the program's windows open, comes and goes with the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/x_session.sh

windows_build=${WINDOWS_BUILD:-build/windows}
default_build=${DEFAULT_BUILD:-build/default}
program=${1:-$windows_build/src/app/lepravo.exe}
x_session_start --window-manager
trap 'scripts/wine_session.sh stop >/dev/null 2>&1; x_session_stop' EXIT
scripts/wine_session.sh start "$windows_build"
# The expected pictures are drawn at 96 pixels per inch; the widget tests
# leave in the prefix the density they ran at last.
scripts/wine.sh reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
LEPRAVO_PROGRAM="scripts/wine.sh \"$program\"" "$default_build/tests/e2e/e2e_tests" "${@:2}"
