include(GoogleTest)

# How test programs are registered. Windows programs are cross-built and run
# under Wine (scripts/wine_test.sh), which changes four things:
#  - their GoogleTest main keeps carriage returns out of the list of cases
#    that ctest reads, and runs them at the screen density they ask for
#    (tests/windows/gtest_main.cpp);
#  - a Wine program costs about 3 s unless one Wine server stays up for the
#    whole test run: the session's two halves (scripts/wine_session.sh) are a
#    CTest fixture that every test requires;
#  - the session has an X display of its own with a window manager
#    (scripts/x_display.sh), another fixture that the first one requires, so
#    that windows open, take the focus and close as on a desktop, wherever
#    the tests run; every Wine program of the run opens its windows there
#    (LEPRAVO_X_DISPLAY_FILE, read by scripts/wine.sh), and those that
#    open windows take the lock `x_display` in turn;
#  - the cases are listed when ctest starts rather than after each build, so
#    that the listing runs in the prefix the test run chose, and building never
#    makes one; listing may wait for a new prefix to be made.
set(lepravo_gtest_main GTest::gtest_main)
set(lepravo_discovery DISCOVERY_TIMEOUT 60)
set(lepravo_test_properties)
if(WIN32)
  add_library(lepravo_gtest_main STATIC ${PROJECT_SOURCE_DIR}/tests/windows/gtest_main.cpp)
  target_include_directories(lepravo_gtest_main PUBLIC ${PROJECT_SOURCE_DIR}/tests/windows)
  target_link_libraries(lepravo_gtest_main PUBLIC GTest::gtest advapi32)
  lepravo_warnings(lepravo_gtest_main)
  set(lepravo_gtest_main lepravo_gtest_main)

  set(display_file ${CMAKE_BINARY_DIR}/test-x-display)
  add_test(NAME x_display_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/x_display.sh start ${display_file})
  add_test(NAME x_display_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/x_display.sh stop ${display_file})
  set_tests_properties(x_display_start PROPERTIES FIXTURES_SETUP x_display)
  set_tests_properties(x_display_stop PROPERTIES FIXTURES_CLEANUP x_display)

  # What keeps Wine's desktop open for the whole session.
  add_executable(wine_desktop WIN32 ${PROJECT_SOURCE_DIR}/tests/windows/wine_desktop.cpp)
  lepravo_warnings(wine_desktop)
  add_test(NAME wine_session_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine_session.sh start ${CMAKE_BINARY_DIR})
  add_test(NAME wine_session_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine_session.sh stop)
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine)
  set_tests_properties(wine_session_start wine_session_stop PROPERTIES FIXTURES_REQUIRED x_display
                       ENVIRONMENT LEPRAVO_X_DISPLAY_FILE=${display_file})
  # One value each: CMake 3.25's discovery keeps only the first item of a list property.
  set(lepravo_test_properties FIXTURES_REQUIRED wine ENVIRONMENT LEPRAVO_X_DISPLAY_FILE=${display_file})
  set(lepravo_discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300)
endif()

# The runtime folder a desktop session gives each user, private to its owner;
# without one Qt warns and falls back to a folder in /tmp that every build on
# the machine shares. The QtTest programs get one in the build tree.
set(LEPRAVO_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${LEPRAVO_TEST_RUNTIME_DIR})
file(CHMOD ${LEPRAVO_TEST_RUNTIME_DIR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# lepravo_add_test(<name> GTEST|QTEST SOURCES <files...> LABELS <labels...>
#                  [LIBRARIES <targets...>] [INCLUDES <dirs...>]
#                  [PROPERTIES <test properties...>] [DENSITIES <ppi...>])
#
# Every test program: one executable with the project's warning flags,
# registered with CTest under LABELS (only one for GTEST), with PROPERTIES
# added to each test.
#   GTEST: GoogleTest with its main; each case is a test of its own, so each
#          runs in a fresh process. On Windows, DENSITIES registers every
#          case once for each screen density, named "<ppi>ppi.<case>"; such
#          cases open windows and take the lock `x_display`.
#   QTEST: QtTest; the executable is one test, run off-screen with its own
#          runtime folder.
function(lepravo_add_test name framework)
  cmake_parse_arguments(PARSE_ARGV 2 TEST "" "" "SOURCES;LABELS;LIBRARIES;INCLUDES;PROPERTIES;DENSITIES")
  add_executable(${name} ${TEST_SOURCES})
  lepravo_warnings(${name})
  target_include_directories(${name} PRIVATE ${TEST_INCLUDES})
  if(framework STREQUAL "GTEST")
    target_link_libraries(${name} PRIVATE ${lepravo_gtest_main} ${TEST_LIBRARIES})
    # CMake 3.25's discovery keeps only the first item of a list property.
    list(LENGTH TEST_LABELS count)
    if(count GREATER 1)
      message(FATAL_ERROR "lepravo_add_test(${name}): a GoogleTest program takes one label")
    endif()
    if(NOT TEST_DENSITIES)
      gtest_discover_tests(${name} ${lepravo_discovery}
                           PROPERTIES LABELS ${TEST_LABELS} ${lepravo_test_properties} ${TEST_PROPERTIES})
    endif()
    foreach(density ${TEST_DENSITIES})
      gtest_discover_tests(${name} ${lepravo_discovery} TEST_PREFIX ${density}ppi. EXTRA_ARGS --log-pixels=${density}
                           PROPERTIES LABELS ${TEST_LABELS} ${lepravo_test_properties} RESOURCE_LOCK x_display
                                      ${TEST_PROPERTIES})
    endforeach()
  elseif(framework STREQUAL "QTEST")
    target_link_libraries(${name} PRIVATE Qt6::Test ${TEST_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${TEST_LABELS}"
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${LEPRAVO_TEST_RUNTIME_DIR}"
                         ${lepravo_test_properties} ${TEST_PROPERTIES})
  else()
    message(FATAL_ERROR "lepravo_add_test(${name}): GTEST or QTEST, not '${framework}'")
  endif()
endfunction()
