# Cross build for arm64 Linux with Debian's cross compiler. The arm64 libraries
# (Qt, GoogleTest, MPFR) are Debian's own arm64 packages installed beside the
# amd64 ones through multiarch, so they live in the host's /usr/lib/aarch64-linux-gnu;
# Qt's code generators (moc and the rest) are the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Package configs are searched only in the arm64 library directory, never in
# the host's, so an amd64 library can never be linked by mistake.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# The tests run as arm64 code under user-mode emulation. The host root is the
# emulated program's root too: multiarch put the arm64 loader and libraries there.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# pkg-config reads the arm64 .pc files, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
