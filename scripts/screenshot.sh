#!/usr/bin/env bash
# Writes the README picture, docs/lepravo.png: lepravo in a private Xvfb with
# the preset values entered, "grafico" pressed and the window widened so that
# the whole plot shows. Run it after a change to the window's look, and view
# the picture before committing it.
# Usage: scripts/screenshot.sh [program]   (default: the ordinary build's)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/src/app/lepravo}
ping=build/default/tests/e2e/window_ping
if [ ! -x "$program" ] || [ ! -x "$ping" ]; then
  echo "Build first: scripts/setup.sh test && cmake --preset default -DBUILD_TESTING=ON &&" \
    "cmake --build --preset default --target lepravo window_ping" >&2
  exit 1
fi
source scripts/x_session.sh

x_session_start --window-manager
"$program" >/dev/null 2>&1 &
x_session_pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^lepravo$' | head -n 1)

# The panels' places follow the font's scale, so enter the presets they
# write by keyboard: Tab into each box, type, Tab round to "grafico", Enter.
keys() { xdotool windowactivate --sync "$window" key --clearmodifiers "$@"; }
for text in 1.1 0.001 0.99 0.0002 80 70 500; do
  keys Tab
  xdotool windowactivate --sync "$window" type --delay 20 "$text"
done
keys Tab Return
"$ping" "$window"

# The window keeps its height; its width becomes the plot's right edge plus
# the plot's margin from the top, found as the box around the white pixels
# (the plot and the edit boxes) in the window stretched across the screen.
resize() {
  xdotool windowsize --sync "$window" "$1" "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')"
  "$ping" "$window"
}
shot() { import -window "$window" -depth 8 ppm:-; }
resize "$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x.*/\1/p')"
IFS='x+' read -r white_width _ white_left white_top < <(shot | convert ppm:- -fill black +opaque white -format '%@\n' info:)
resize $((white_left + white_width + white_top))

# -strip drops the time stamps, so the same picture gives the same file.
shot | convert ppm:- -strip docs/lepravo.png
echo "wrote docs/lepravo.png"
