#!/usr/bin/env bash
# A warm Wine for a run of many Windows programs. Wine starts its server with
# the first program and, as Debian sets it up, stops it with the last, so each
# program pays about 3 s; with one server kept for the whole run, and warmed
# up by a first program, each pays about 0.1 s.
#
#   scripts/wine_session.sh start BUILD   starts the session; BUILD is the
#                                         Windows build tree whose tests or
#                                         programs run in it
#   scripts/wine_session.sh stop          ends it
#
# The prefix is scripts/wine.sh's: $WINEPREFIX, or build/wine-prefix.
set -euo pipefail
wine="$(dirname "$0")/wine.sh"

# The server, and the services the first program starts, outlive this script:
# they must not hold its output open, which whoever reads it would wait for.
start() {
  # What keeps the desktop open (tests/windows/wine_desktop.cpp), built in
  # the same tree as the programs the session runs.
  local desktop
  desktop="$(cd "$1" && pwd)/wine_desktop.exe"
  # A server still running for this prefix, left by listing the tests or by
  # an earlier run, goes first: its desktop may belong to another display, or
  # to none, and close under this session.
  "$wine" wineserver --kill </dev/null >/dev/null 2>&1 || true
  "$wine" wineserver --wait </dev/null >/dev/null 2>&1
  "$wine" wineserver --persistent </dev/null >/dev/null 2>&1
  # The desktop that windows open on stays open while a program is attached
  # to it; without one, Wine closes it a second after the last program has
  # gone, and each windowed program after that waits for a new one. A program
  # of ours stays attached until the session ends.
  [ -f "$desktop" ] || { echo "wine_session.sh: no $desktop; build that Windows tree first" >&2; exit 1; }
  "$wine" "$desktop" </dev/null >/dev/null 2>&1 &
  # The first program warms Wine up. rundll32 opens a window of its own, so
  # it returns once the desktop is there (GetDesktopWindow does nothing).
  "$wine" rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
}

stop() {
  # Status 1: no server runs.
  "$wine" wineserver --kill || [ $? -eq 1 ]
}

case "${1:-}:${2:-}" in
  start:?*) start "$2" ;;
  stop:) stop ;;
  *) echo "usage: $0 start BUILD | stop" >&2; exit 2 ;;
esac
