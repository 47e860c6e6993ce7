#!/usr/bin/env bash
# Builds the Debian packages for amd64 and arm64 and checks them: lintian and
# the desktop and AppStream validators must be silent, and each package must
# install with apt, draw the preset picture from the installed program (arm64
# under qemu) and leave nothing behind when purged. Needs the default and
# arm64 builds (the end-to-end driver comes from the default one).
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
driver=build/default/tests/e2e/e2e_tests
packages=build/packages
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/default/CMakeCache.txt)

# lintian, desktop-file-validate and appstreamcli, each failing on anything
# above an informational note.
validate() {
  local deb=$1 tree
  lintian --fail-on error,warning "$deb"
  tree=$(mktemp -d)
  dpkg-deb -x "$deb" "$tree"
  desktop-file-validate --no-hints "$tree"/usr/share/applications/lepravo.desktop
  appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
  rm -rf "$tree"
}

# The menu entry and its icon where the desktop looks for them, the program on PATH.
check_desktop() {
  local entry=/usr/share/applications/lepravo.desktop icon
  [ -f "$entry" ] || { echo "no menu entry at $entry"; return 1; }
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no icon $icon in the hicolor theme"; return 1; }
  [ "$(command -v "$(sed -n 's/^Exec=//p' "$entry")")" = /usr/bin/lepravo ] || { echo "the entry does not start /usr/bin/lepravo"; return 1; }
}

# Purges the package and checks that none of its files is left, nor any folder
# that no other package shares.
purge_and_check() {
  local owned path left=""
  owned=$(dpkg-query -L lepravo | grep -vx '/\.')
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq lepravo >/dev/null
  ! dpkg-query -W lepravo >/dev/null 2>&1 || { echo "dpkg still knows lepravo"; return 1; }
  for path in $owned; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
    left+="$path "
  done
  [ -z "$left" ] || { echo "left behind after purge: $left"; return 1; }
}

# Installs the package with apt, runs the end-to-end driver against the
# installed program (behind `emulator` when given), checks the desktop files
# and purges it again.
install_and_run() {
  local deb=$1 emulator=$2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null
  check_desktop
  # The program gets the runtime folder its desktop session would give it,
  # the one the default build's tests use.
  XDG_RUNTIME_DIR="$PWD/build/default/test-runtime" LEPRAVO_PROGRAM="$emulator $(command -v lepravo)" \
    "$driver" --gtest_brief=1
  purge_and_check
}

for preset in default arm64; do
  cpack --preset "$preset" >/dev/null
done
for arch in amd64 arm64; do
  deb=$packages/lepravo_${version}_${arch}.deb
  echo "== package $deb"
  validate "$deb"
done
dpkg-query -W lepravo >/dev/null 2>&1 && { echo "lepravo is already installed; remove it first"; exit 1; }
install_and_run "$packages/lepravo_${version}_amd64.deb" ""
install_and_run "$packages/lepravo_${version}_arm64.deb" "qemu-aarch64 -L /"
echo "packages: 2 passed, 0 failed"
