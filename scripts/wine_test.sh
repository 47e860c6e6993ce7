#!/usr/bin/env bash
# Runs a cross-built test program under Wine (scripts/wine.sh); CMake calls it
# for every test program and for listing their cases:
#
#   scripts/wine_test.sh program.exe [args...]
#
# A GoogleTest program writes its first line as soon as it runs, so one that
# fails having written nothing never reached its own code: Wine failed to
# start it. That is rare (seen once in a lane of 191 tests, then not in 700
# starts since) and says nothing of the code under test, so such a program is
# started once more, saying so. A program that ran and failed is never run
# again.
set -uo pipefail
wine="$(dirname "$0")/wine.sh"
written=$(mktemp)
trap 'rm -f "$written"' EXIT

for attempt in 1 2; do
  "$wine" "$@" | tee "$written"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || [ -s "$written" ] || [ "$attempt" -eq 2 ]; then
    exit "$status"
  fi
  echo "wine_test.sh: Wine ended $1 with status $status before it wrote anything; starting it again" >&2
done
