#!/usr/bin/env bash
# Installs, from Debian's packages, everything lepravo needs to build, run and
# be tested. Packages already there are not touched.
set -euo pipefail

# The face of the program's windows; the program needs it at run time too,
# so CMakeLists.txt names it once for this script and for the package.
window_font_package=$(sed -n 's/^set(LEPRAVO_FONT_PACKAGE \([^ )]*\)).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev libgl-dev fonts-dejavu-core "$window_font_package"
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  xvfb xauth openbox xdotool x11-utils x11-apps imagemagick libxcb-damage0-dev pkg-config
  # the arm64 cross build and its tests under emulation
  g++-aarch64-linux-gnu qemu-user
  qt6-base-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libmpfr-dev:arm64
  # the Debian packages and their checks
  dpkg-dev file lintian desktop-file-utils appstream
  # the Windows cross build, its tests under Wine and its installer; GoogleTest
  # for Windows is built from the sources Debian ships in googletest
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis googletest
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# arm64 libraries install beside the amd64 ones (multiarch).
dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
