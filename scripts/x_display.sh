#!/usr/bin/env bash
# A private X display with a window manager that outlives this script, for a
# caller that cannot wrap its work in one (ctest's fixtures):
#
#   scripts/x_display.sh start FILE   starts Xvfb and openbox (scripts/x_session.sh)
#                                     and writes the display (":N") on FILE's
#                                     first line, what to stop on the others
#   scripts/x_display.sh stop FILE    stops them and removes FILE
set -euo pipefail
source "$(dirname "$0")/x_session.sh"

case "${1:-}:${2:-}" in
start:?*)
  # What it starts must not hold this script's output open: whoever reads
  # it would wait for them.
  x_session_start --window-manager </dev/null >/dev/null
  trap - EXIT
  printf '%s\n%s\n%s\n' "$DISPLAY" "${x_session_pids[*]}" "$x_session_dir" >"$2"
  ;;
stop:?*)
  [ -e "$2" ] || exit 0
  { read -r _; read -r -a x_session_pids; read -r x_session_dir; } <"$2"
  x_session_stop
  rm -f "$2"
  ;;
*)
  echo "usage: $0 start | stop FILE" >&2
  exit 2
  ;;
esac
