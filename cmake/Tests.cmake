include(GoogleTest)

# The runtime folder a desktop session gives each user, private to its owner;
# without one Qt warns and falls back to a folder in /tmp that every build on
# the machine shares. The QtTest programs get one in the build tree.
set(LEPRAVO_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${LEPRAVO_TEST_RUNTIME_DIR})
file(CHMOD ${LEPRAVO_TEST_RUNTIME_DIR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# lepravo_add_test(<name> GTEST|QTEST SOURCES <files...> LABELS <labels...>
#                  [LIBRARIES <targets...>] [INCLUDES <dirs...>]
#                  [PROPERTIES <test properties...>])
#
# Every test program: one executable with the project's warning flags,
# registered with CTest under LABELS (only one for GTEST), with PROPERTIES
# added to each test.
#   GTEST: GoogleTest with its main; each case is a test of its own, so each
#          runs in a fresh process.
#   QTEST: QtTest; the executable is one test, run off-screen with its own
#          runtime folder.
function(lepravo_add_test name framework)
  cmake_parse_arguments(PARSE_ARGV 2 TEST "" "" "SOURCES;LABELS;LIBRARIES;INCLUDES;PROPERTIES")
  add_executable(${name} ${TEST_SOURCES})
  lepravo_warnings(${name})
  target_include_directories(${name} PRIVATE ${TEST_INCLUDES})
  if(framework STREQUAL "GTEST")
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${TEST_LIBRARIES})
    # CMake 3.25's discovery keeps only the first item of a list property.
    list(LENGTH TEST_LABELS count)
    if(count GREATER 1)
      message(FATAL_ERROR "lepravo_add_test(${name}): a GoogleTest program takes one label")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${TEST_LABELS} ${TEST_PROPERTIES})
  elseif(framework STREQUAL "QTEST")
    target_link_libraries(${name} PRIVATE Qt6::Test ${TEST_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${TEST_LABELS}"
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${LEPRAVO_TEST_RUNTIME_DIR}"
                         ${TEST_PROPERTIES})
  else()
    message(FATAL_ERROR "lepravo_add_test(${name}): GTEST or QTEST, not '${framework}'")
  endif()
endfunction()
