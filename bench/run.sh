#!/usr/bin/env bash
# Runs every benchmark of the ordinary build and prints each as a ratio to its
# floor: the model and drawing benchmarks (Google Benchmark), then start-up
# time and peak memory of lepravo against a minimal Qt Widgets window, both in
# a private Xvfb, as medians of several alternating runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/default}
bench=$build/bench
program=$build/src/app/lepravo
runs=${RUNS:-11}

if [ ! -x "$bench/startup_probe" ] || [ ! -x "$program" ]; then
  echo "Build first: scripts/setup.sh test && cmake --preset default -DLEPRAVO_BENCH=ON && cmake --build --preset default" >&2
  exit 1
fi

for benchmark in "$bench"/*_bench; do
  "$benchmark" --benchmark_color=false
done

# No window manager: the probe watches the root window for the program's
# own top-level window. The runs' results go to the session's scratch folder.
source scripts/x_session.sh
x_session_start
work=$x_session_dir

# One press of "grafico" with the presets and 19999 iterations, typed as a user would.
press="xdotool search --sync --onlyvisible --name '^lepravo\$' windowfocus --sync \
  key Tab type 1.1; xdotool key Tab type 0.001; xdotool key Tab type 0.99; xdotool key Tab type 0.0002; \
  xdotool key Tab type 80; xdotool key Tab type 70; xdotool key Tab type 19999; xdotool key Tab Return"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for _ in $(seq "$runs"); do
  "$bench/startup_probe" --after "$press" "$program" >>"$work/lepravo"
  "$bench/startup_probe" "$bench/minimal_window" >>"$work/minimal"
  "$bench/startup_probe" "$bench/minimal_window" --label >>"$work/labelled"
done

# The median of one quantity over the runs in one file.
quantity() { grep -o "$1=[0-9.]*" "$work/$2" | cut -d= -f2 | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
for name in startup_ms cpu_ms peak_kib; do
  ours=$(quantity "$name" lepravo)
  floor=$(quantity "$name" minimal)
  labelled=$(quantity "$name" labelled)
  echo "$name: lepravo $ours, minimal window $floor, minimal window with a label $labelled"
  echo "ratio $name lepravo / minimal = $(ratio "$ours" "$floor")"
  echo "ratio $name lepravo / minimal with a label = $(ratio "$ours" "$labelled")"
done
