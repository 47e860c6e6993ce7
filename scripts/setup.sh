#!/usr/bin/env bash
# Installs, from Debian's packages, what lepravo needs:
#   scripts/setup.sh        building and running the program (scripts/run.sh)
#   scripts/setup.sh test   that, and everything its tests need (scripts/test.sh)
# Packages already there are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") with_tests=false ;;
  test) with_tests=true ;;
  *) echo "usage: scripts/setup.sh [test]" >&2; exit 2 ;;
esac

# What the program needs at run time that its libraries do not name: the face
# of its windows. CMakeLists.txt names it once for this script and for the
# package.
package_named() {
  local package
  package=$(sed -n "s/^set($1 \\([^ )]*\\)).*/\\1/p" CMakeLists.txt 2>/dev/null || true)
  if [ -z "$package" ]; then
    echo "setup.sh: cannot read $1 from $PWD/CMakeLists.txt (a line 'set($1 <package>)')" >&2
    exit 1
  fi
  echo "$package"
}
window_font_package=$(package_named LEPRAVO_FONT_PACKAGE)

# Building and running the program, on any architecture Debian has.
packages=(
  cmake ninja-build g++
  qt6-base-dev libgl-dev fonts-dejavu-core "$window_font_package"
)

# The tests, one line for each lane or tool that needs something of its own.
test_packages=(
  pkg-config libgtest-dev libgmock-dev libmpfr-dev                # the model and window tests
  clang libclang-rt-14-dev                                        # the sanitizer build and the fuzzers
  libbenchmark-dev libxcb-damage0-dev                             # the benchmarks
  xvfb xauth openbox xdotool x11-utils x11-apps imagemagick       # the end-to-end test in its own X server
  python3-pyatspi at-spi2-core dbus                               # the screen-reader test
  orca locales                                                    # what Orca says, in Italian (localedef's sources)
  dpkg-dev file lintian desktop-file-utils appstream              # the Debian packages and their checks
  emscripten libstb-dev                                           # the page, built to WebAssembly
  chromium firefox-esr webkit2gtk-driver                          # the page in the three engines (WebKitGTK's MiniBrowser)
)

# The tests that build for other machines: only an amd64 host has all their
# packages, the arm64 libraries beside its own (multiarch).
amd64_test_packages=(
  g++-aarch64-linux-gnu qemu-user                                 # the arm64 build, run under emulation
  qt6-base-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libmpfr-dev:arm64
  # the Windows build, run under Wine, and its installer; GoogleTest for
  # Windows is built from the sources Debian ships in googletest; the .exe's
  # icon is rendered from the SVG by librsvg and packed by ImageMagick
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis googletest librsvg2-bin
)

if $with_tests; then
  packages+=("${test_packages[@]}")
  # The page's test driver comes from npm. A node installed from elsewhere
  # brings its own npm, which Debian's would clash with.
  command -v npm >/dev/null || packages+=(nodejs npm)
  if [ "$(dpkg --print-architecture)" = amd64 ]; then
    packages+=("${amd64_test_packages[@]}")
  fi
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# An arm64 library installs beside the amd64 ones only once dpkg knows arm64.
if [[ " ${missing[*]} " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
