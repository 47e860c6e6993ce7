#!/usr/bin/env bash
# Runs a 64-bit Windows program under Wine:   scripts/wine.sh program.exe [args...]
# or the Wine server of the same prefix:      scripts/wine.sh wineserver [options...]
# Every Wine process of ours starts here, so all share one environment and one
# prefix: $WINEPREFIX, by default build/wine-prefix in this tree. A missing
# prefix is made first (about 15 s and 700 MB), with Wine's classic fonts.
set -euo pipefail

export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wine-prefix}"
# Wine's own errors only, so that a program Wine fails to start says why;
# but not wineboot's, which reports the menu builder turned off below.
export WINEDEBUG=-all,err+all,err-wineboot
# No Mono or Gecko installer prompts, and no shortcuts copied into the Linux
# desktop's menus under $HOME.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes the Windows locale from the Linux one: pinned, the same everywhere.
export LC_ALL=C.UTF-8
# A test run's programs open their windows on the run's own X display
# (scripts/x_display.sh writes it on the first line of this file).
if [ -n "${LEPRAVO_X_DISPLAY_FILE:-}" ]; then
  DISPLAY=$(head -n 1 "$LEPRAVO_X_DISPLAY_FILE")
  export DISPLAY
fi

# Debian's wrappers in /usr/bin pick a 32-bit Wine first and make the server
# quit with its last program; we call the 64-bit programs themselves.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# The prefix is complete once the fonts are in: without them every classic
# face falls back to Liberation Sans. One process makes it; others wait.
make_prefix() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [ -e "$fonts/.copied" ] && return
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec {lock}>"$WINEPREFIX.lock"
  flock "$lock"
  if [ ! -e "$fonts/.copied" ]; then
    echo "wine.sh: making the Wine prefix $WINEPREFIX" >&2
    # wineboot says it found no 32-bit programs; that is expected.
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
    cp /usr/share/wine/fonts/* "$fonts/"
    touch "$fonts/.copied"
  fi
  exec {lock}>&-
}

make_prefix
if [ "${1:-}" = wineserver ]; then
  shift
  exec "$wineserver" "$@"
fi
exec "$wine" "$@"
