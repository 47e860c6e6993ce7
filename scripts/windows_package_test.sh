#!/usr/bin/env bash
# Builds the Windows installer and portable ZIP and checks them under Wine,
# in a fresh copy of the test prefix (scripts/wine.sh):
#   - the ZIP holds lepravo.exe alone, the one built and tested, with its
#     version and its icon;
#   - the installer, run silently, puts the program into Program Files,
#     registers its uninstaller, and makes a Start-menu shortcut that starts it;
#   - the installed program draws the preset picture (the end-to-end preset case);
#   - the uninstaller, run silently, leaves no file and no registry key behind,
#     but the copy of itself that it runs from Temp.
# Needs the default build (the end-to-end driver) and the Windows build, whose
# tests made the prefix: DEFAULT_BUILD and WINDOWS_BUILD (build/default and
# build/windows) and $WINEPREFIX (build/wine-prefix). The packages go into
# the Windows build's packages/. Runs without a display, in X servers of its
# own. A failure keeps the prefix, the tests' with "-package" after its name,
# to look into.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/x_session.sh

windows_build=${WINDOWS_BUILD:-build/windows}
packages=$windows_build/packages
built=$windows_build/src/app/lepravo.exe
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt")
installer=$packages/lepravo-$version-win64.exe
zip=$packages/lepravo-$version-win64.zip
wine=scripts/wine.sh
tests_prefix=${WINEPREFIX:-$PWD/build/wine-prefix}
export WINEPREFIX=$tests_prefix-package
folder="$WINEPREFIX/drive_c/Program Files/lepravo"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/lepravo/lepravo.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lepravo'

fail() {
  echo "FAILED: $*"
  exit 1
}

size() { echo "$(($(stat -c %s "$1") / 1024)) KiB"; }

# What an .exe says of itself: its version and how many sizes its icon has.
check_resources() {
  local exe=$1 resources
  resources=$(x86_64-w64-mingw32-windres --input "$exe" --input-format coff --output-format rc)
  grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "$exe carries no version $version"
  grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "$exe carries no icon"
}

# Every file and registry key in the prefix, one a line. Wine keeps the
# registry as text, a key a line in brackets followed by its time stamp.
prefix_contents() {
  find "$WINEPREFIX" -path "$WINEPREFIX/dosdevices" -prune -o -printf 'file %P\n'
  local hive
  for hive in "$WINEPREFIX"/*.reg; do
    sed -n "s/^\(\[.*\]\) [0-9]*$/key $(basename "$hive") \1/p" "$hive"
  done
}

# Starts the shortcut as Explorer would and waits for the program's window;
# checks that it belongs to the installed program, and closes it.
check_shortcut_starts_the_program() {
  local window pid command
  # A shortcut that is missing or leads nowhere makes Wine show an error box.
  [ -f "$shortcut" ] || fail "no shortcut $shortcut"
  grep -q -a -F 'C:\Program Files\lepravo\lepravo.exe' "$shortcut" || fail "the shortcut leads elsewhere"
  "$wine" start /unix "$shortcut"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^lepravo$' | head -1) ||
    fail "the shortcut started no window titled lepravo"
  pid=$(xdotool getwindowpid "$window")
  command=$(tr '\0' ' ' <"/proc/$pid/cmdline")
  [[ "$command" == 'C:\Program Files\lepravo\lepravo.exe'* ]] || fail "the shortcut started $command"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  timeout 10 tail --pid="$pid" -f /dev/null || fail "the program did not end when its window was closed"
}

# Seconds since the last call, to one decimal.
lap_start=$(date +%s%N)
lap() {
  local now
  now=$(date +%s%N)
  printf '%d.%d s' $(((now - lap_start) / 1000000000)) $(((now - lap_start) / 100000000 % 10))
  lap_start=$now
}

cpack --config "$windows_build/CPackConfig.cmake" -B "$packages" >/dev/null
[ "$(cmake -E tar tf "$zip")" = lepravo.exe ] || fail "$zip holds more or less than lepravo.exe: $(cmake -E tar tf "$zip")"
unpacked=$(mktemp -d)
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
cmp -s "$built" "$unpacked/lepravo.exe" || fail "the ZIP's lepravo.exe is not the one built and tested"
rm -rf "$unpacked"
check_resources "$built"
echo "windows packages: $(basename "$installer") $(size "$installer"), $(basename "$zip") $(size "$zip")" \
  "holding lepravo.exe alone ($(size "$built"), version $version, with its icon)"

# A fresh copy of the prefix the Windows tests made, once its server has
# stopped and saved the registry: what is in it must be there again, and
# nothing more, after uninstalling.
WINEPREFIX=$tests_prefix "$wine" wineserver --wait
rm -rf "$WINEPREFIX"
cp -a "$tests_prefix" "$WINEPREFIX"
prefix_contents | sort >"$WINEPREFIX-before.txt"

# An X server for the shortcut's window, and one warm Wine for installing
# and checking (scripts/wine_session.sh). The server comes first: Wine's
# desktop stays on the display it started on, and shows no window without one.
x_session_start --window-manager
trap 'scripts/wine_session.sh stop >/dev/null 2>&1; x_session_stop' EXIT
scripts/wine_session.sh start "$windows_build"
lap >/dev/null
"$wine" "$installer" /S
echo "1. installed silently (/S) into a fresh copy of the prefix ($(lap))"

[ -f "$folder/lepravo.exe" ] || fail "no $folder/lepravo.exe"
cmp -s "$built" "$folder/lepravo.exe" || fail "the installed lepravo.exe is not the one built and tested"
registered=$("$wine" reg query "$uninstall_key" /v DisplayVersion | tr -d '\r')
grep -q "DisplayVersion *REG_SZ *$version\$" <<<"$registered" || fail "no uninstaller registered for version $version"
check_shortcut_starts_the_program
echo "2. C:\\Program Files\\lepravo\\lepravo.exe is the one built; its uninstaller is registered;" \
  "its Start-menu shortcut starts it ($(lap))"

scripts/wine_session.sh stop
trap x_session_stop EXIT

echo "3. the installed program through the end-to-end preset case:"
scripts/windows_end_to_end.sh "$folder/lepravo.exe" --gtest_brief=1 \
  --gtest_filter=EndToEnd.PresetPanelsAndAClickOnGraficoDrawTheSame 2>/dev/null | grep -v '^Running main' | sed 's/^/   /'
lap >/dev/null

"$wine" "$folder/Uninstall.exe" /S
"$wine" wineserver --wait
echo "4. uninstalled silently (/S), then waited for Wine to end ($(lap))"
# The uninstaller runs from a copy of itself in Temp, which it cannot delete;
# Wine's console settings appear with the first console program in a prefix.
changes=$(prefix_contents | sort | comm -3 "$WINEPREFIX-before.txt" - |
  grep -v -E $'^\t(file drive_c/users/[^/]+/Temp/~nsu[^/]*\\.tmp(/Un\\.exe)?|key user\\.reg \\[Console\\])$' |
  sed $'s/^\t/   left: /; t; s/^/   gone: /' || true)
[ -z "$changes" ] || fail $'the prefix is not as before after uninstalling:\n'"$changes"
echo "5. nothing left in the prefix, files or registry keys, but the uninstaller's copy in Temp"
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock" "$WINEPREFIX-before.txt"
echo "windows packages: 2 passed, 0 failed"
