# The program's packages: on Linux a Debian package, on Windows an installer
# and a portable ZIP (cmake/WindowsPackages.cmake).
set(CPACK_PACKAGE_NAME lepravo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LEPRAVO_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "predator-prey simulation that draws its trajectory")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackages.cmake)
  include(CPack)
  return()
endif()

# Debian packages, one per architecture of the build:
# lepravo_<version>_<arch>.deb. The dependencies are those of the program's
# libraries (dpkg-shlibdeps) plus the font the window is drawn in, which no
# library of the program names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION [=[
lepravo iterates a discrete-time predator-prey map, rabbits and foxes, and
draws its trajectory in the phase plane, one pixel per individual. The window
has boxes for the four constants, the initial populations and the number of
iterations, preset panels, and a coordinate read-out on the plot. Its texts
are Italian.

Every number is computed in 80-bit extended precision, so the same inputs
draw the same picture on every machine.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LEPRAVO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${LEPRAVO_FONT_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
endif()
include(CPack)
