#!/usr/bin/env bash
# Writes the README picture, docs/lepravo.png: lepravo in a private Xvfb with
# the preset values entered and "grafico" pressed. Run it after a change to
# the window's look, and view the picture before committing it.
# Usage: scripts/screenshot.sh [program]   (default: the ordinary build's)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/src/app/lepravo}
if [ ! -x "$program" ]; then
  echo "Build first: scripts/setup.sh && cmake --preset default && cmake --build --preset default" >&2
  exit 1
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

"$program" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^lepravo$' | head -n 1)

# The panels' places follow the font's scale, so enter the presets they
# write by keyboard: Tab into each box, type, Tab round to "grafico", Enter.
keys() { xdotool windowactivate --sync "$window" key --clearmodifiers "$@"; }
for text in 1.1 0.001 0.99 0.0002 80 70 500; do
  keys Tab
  xdotool windowactivate --sync "$window" type --delay 20 "$text"
done
keys Tab Return
sleep 0.5 # the repaint after the press

# -strip drops the time stamps, so the same picture gives the same file.
import -window "$window" -depth 8 ppm:- | convert ppm:- -strip docs/lepravo.png
echo "wrote docs/lepravo.png"
