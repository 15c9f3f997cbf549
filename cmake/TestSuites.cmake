# Registers a GoogleTest program with CTest as one test per suite: the tests of a suite share one
# process, which spares a process start and exit (and the sanitizers' set-up and leak check) for
# every single test. Suites still run in parallel. A CTest test is named after its filter
# ("Suite.*"), and a failure's output names the failing test as the program printed it.
#
#   farwatch_add_test_suites(<target> LABEL <label> [ALONE <Suite.Test>...])
#
# ALONE names tests that leave a thread running behind them: each runs in a process of its own,
# so that the thread cannot reach the tests after it, and its suite runs without it. A name in
# that list that the program does not have becomes a failing test, so a renamed test cannot
# silently lose its own process.
#
# The program is asked for its tests when CTest runs (as a test include file), not at build time:
# listing the display tests needs the display that only the test run provides.
set(FARWATCH_LIST_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListTestSuites.cmake)

function(farwatch_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "ALONE")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"# CTest reads this file without a project: the policies of this CMake apply inside it.
cmake_policy(PUSH)
cmake_policy(VERSION ${CMAKE_MINIMUM_REQUIRED_VERSION})
set(program [==[$<TARGET_FILE:${target}>]==])
set(ctest_file [==[${ctest_file}]==])
if(NOT EXISTS \"\${program}\")
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
elseif(NOT EXISTS \"\${ctest_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${ctest_file}\"
       OR \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${ctest_file}\"
       OR [==[${FARWATCH_LIST_TEST_SUITES_SCRIPT}]==] IS_NEWER_THAN \"\${ctest_file}\")
  set(working_directory [==[${CMAKE_BINARY_DIR}]==])
  set(label [==[${arg_LABEL}]==])
  set(alone_tests [==[${arg_ALONE}]==])
  include([==[${FARWATCH_LIST_TEST_SUITES_SCRIPT}]==])
endif()
if(EXISTS \"\${ctest_file}\")
  include(\"\${ctest_file}\")
endif()
cmake_policy(POP)
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
