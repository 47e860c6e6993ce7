#!/usr/bin/env bash
# Start-up of the Windows program under Wine against the smallest Win32
# window (bench/minimal_window_win32.cpp): from exec to the first window both
# mapped and drawn into, as the ordinary build's startup_probe sees it, in a
# private Xvfb without a window manager. Two ways, each as medians of
# alternating runs, printed with their ratio:
#   - cold (COLD_RUNS, 5; 0 leaves it out): each start brings Wine up and
#     waits for it to end, as a double-click does when no other Windows
#     program runs;
#   - warm (RUNS, 11): one Wine kept running (scripts/wine_session.sh), where
#     the program's own work is most of what is left.
#
# Needs the Windows build (WINDOWS_BUILD, build/windows) and the ordinary
# build's benchmarks (DEFAULT_BUILD, build/default, configured with
# -DLEPRAVO_BENCH=ON); builds nothing. PROGRAM replaces the Windows build's
# lepravo.exe, to compare two builds; KEEP_RUNS names a folder to keep each
# run's numbers in.
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build=${WINDOWS_BUILD:-build/windows}
probe=${DEFAULT_BUILD:-build/default}/bench/startup_probe
program=${PROGRAM:-$windows_build/src/app/lepravo.exe}
floor=$windows_build/bench/minimal_window.exe
for needed in "$probe" "$program" "$floor"; do
  [ -f "$needed" ] || { echo "wine_start.sh: no $needed; build it first" >&2; exit 1; }
done

source scripts/x_session.sh
x_session_start
trap 'scripts/wine_session.sh stop >/dev/null 2>&1; x_session_stop' EXIT
work=${KEEP_RUNS:-$x_session_dir}
mkdir -p "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
startup() { grep -o "startup_ms=[0-9.]*" "$work/$1" | cut -d= -f2 | median; }
report() {
  local ours floor
  ours=$(startup "$1-lepravo")
  floor=$(startup "$1-minimal")
  echo "startup_ms under Wine, $1: lepravo $ours, minimal window $floor"
  awk -v a="$ours" -v b="$floor" -v way="$1" \
    'BEGIN { printf "ratio startup_ms lepravo / minimal under Wine, %s = %.2f\n", way, a / b }'
}

# Cold: no Wine server between the starts.
cold_runs=${COLD_RUNS:-5}
scripts/wine_session.sh stop >/dev/null 2>&1
for _ in $(seq "$cold_runs"); do
  for name in lepravo minimal; do
    exe=$program
    [ "$name" = minimal ] && exe=$floor
    "$probe" scripts/wine.sh "$exe" >>"$work/cold-$name"
    scripts/wine.sh wineserver --wait
  done
done
[ "$cold_runs" -eq 0 ] || report cold

# Warm: one untimed start of each first, so that both find their files
# cached; each start then waits for Wine to have cleared up after the last.
scripts/wine_session.sh start "$windows_build"
for exe in "$program" "$floor"; do
  "$probe" scripts/wine.sh "$exe" >/dev/null
done
for _ in $(seq "${RUNS:-11}"); do
  "$probe" scripts/wine.sh "$program" >>"$work/warm-lepravo"
  sleep 0.5
  "$probe" scripts/wine.sh "$floor" >>"$work/warm-minimal"
  sleep 0.5
done
report warm
