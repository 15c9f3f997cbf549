# Run by CTest through the include file of farwatch_add_test_suites (TestSuites.cmake): asks the
# program for its tests and writes one CTest test per suite, plus one per test of alone_tests.
# Expects: program, ctest_file, working_directory, label, alone_tests (a list of "Suite.Test").
# A program that cannot list its tests gives one failing test carrying its output instead.

# Added in place, not written to the file: the next run tries the listing again.
macro(farwatch_add_failing_test name message)
  string(REPLACE "'" "'\\''" quoted "${message}")
  add_test("${name}" /bin/sh -c "printf '%s\\n' '${quoted}'; exit 1")
  set_tests_properties("${name}" PROPERTIES LABELS "${label}")
endmacro()

get_filename_component(program_name "${program}" NAME)
execute_process(
  COMMAND "${program}" --gtest_list_tests
  WORKING_DIRECTORY "${working_directory}"
  TIMEOUT 60
  RESULT_VARIABLE list_result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE list_errors)
if(NOT list_result EQUAL 0)
  file(REMOVE "${ctest_file}")
  farwatch_add_failing_test("${program_name}.list"
    "${program} --gtest_list_tests failed (${list_result}): ${listing} ${list_errors}")
  return()
endif()

# The listing names a suite on a line of its own ("Suite." or "Prefix/Suite/0.", perhaps followed
# by "  # TypeParam = ...") and each of its tests on an indented line below it.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(listed_tests "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "^DISABLED_")
      list(APPEND suites "${suite}")
    endif()
  elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    list(APPEND listed_tests "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

set(script "")
macro(add_suite_test name filter)
  string(APPEND script
    "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${label}]==]"
    " WORKING_DIRECTORY [==[${working_directory}]==])\n")
endmacro()

foreach(alone IN LISTS alone_tests)
  if(alone IN_LIST listed_tests)
    add_suite_test("${alone}" "${alone}")
  else()
    string(APPEND script
      "add_test([==[${alone}]==] /bin/sh -c [==[echo '${alone} is listed to run alone but ${program_name} has no such test'; exit 1]==])\n"
      "set_tests_properties([==[${alone}]==] PROPERTIES LABELS [==[${label}]==])\n")
  endif()
endforeach()

# A suite runs without its alone tests; a suite left with none is not registered.
foreach(suite IN LISTS suites)
  set(remaining FALSE)
  set(excluded "")
  foreach(test IN LISTS listed_tests)
    if(test MATCHES "^(.*)\\.[^.]+$" AND CMAKE_MATCH_1 STREQUAL suite)
      if(test IN_LIST alone_tests)
        list(APPEND excluded "${test}")
      else()
        set(remaining TRUE)
      endif()
    endif()
  endforeach()
  if(NOT remaining)
    continue()
  endif()
  set(filter "${suite}.*")
  if(excluded)
    list(JOIN excluded ":" excluded)
    string(APPEND filter ":-${excluded}")
  endif()
  add_suite_test("${suite}.*" "${filter}")
endforeach()

file(WRITE "${ctest_file}" "${script}")
