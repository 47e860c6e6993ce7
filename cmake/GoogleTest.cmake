# GoogleTest for the tests: Debian's package for the target where there is
# one; otherwise (MinGW has none) built here from Debian's own copy of its
# sources, which libgtest-dev installs, so nothing is downloaded.
find_package(GTest QUIET)
if(GTest_FOUND)
  return()
endif()
set(LEPRAVO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for targets without a GoogleTest package")
if(NOT EXISTS ${LEPRAVO_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest was found neither as a package for this target nor as sources in "
                      "LEPRAVO_GOOGLETEST_SOURCE (${LEPRAVO_GOOGLETEST_SOURCE}; Debian's googletest package)")
endif()
message(STATUS "Building GoogleTest from ${LEPRAVO_GOOGLETEST_SOURCE}")
# WebAssembly here runs on one thread.
if(EMSCRIPTEN)
  set(gtest_disable_pthreads ON CACHE BOOL "No threads in the browser's WebAssembly")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is only for our tests, never installed")
add_subdirectory(${LEPRAVO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
