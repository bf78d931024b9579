# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The programs that the checks run.  Each group of checks names what it
# needs as it is set up; configure then stops once, naming every program
# that is missing, with the Debian package that has it and the option
# that turns its checks off.

# quv_missing(<what> <debian package> <option that turns it off>): note
# something missing, for the report.
function(quv_missing what package switch)
  set_property(GLOBAL APPEND PROPERTY QUV_MISSING_PROGRAMS "${what}|${package}|${switch}")
endfunction()

# quv_find_program(<var> <program> <debian package> <option that turns it off>)
function(quv_find_program var program package switch)
  find_program(${var} ${program})
  if(NOT ${var})
    quv_missing(${program} ${package} ${switch})
  endif()
endfunction()

function(quv_report_missing_programs)
  get_property(missing GLOBAL PROPERTY QUV_MISSING_PROGRAMS)
  if(NOT missing)
    return()
  endif()
  set(lines "")
  set(packages "")
  foreach(entry ${missing})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 program)
    list(GET entry 1 package)
    list(GET entry 2 switch)
    string(APPEND lines "  ${program} (Debian package ${package}; or turn its checks off with ${switch})\n")
    list(APPEND packages ${package})
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(JOIN packages " " packages)
  message(FATAL_ERROR "The checks that are on need programs that are not installed:\n${lines}"
                      "On Debian: sudo apt-get install ${packages}\n"
                      "-DBUILD_TESTING=OFF builds the library alone, with no checks.")
endfunction()

# Every test is named after its label, label.name, and has that one
# label: the rule that CONTRIBUTING.md's table rests on.  (GoogleTest's
# names get the prefix from TEST_PREFIX when they are listed.)
function(quv_check_test_names)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} LABELS labels)
    string(REGEX REPLACE "\\..*" "" prefix "${test}")
    if(NOT labels STREQUAL prefix)
      message(FATAL_ERROR "test ${test} has the labels '${labels}': a test's one label is its name's prefix")
    endif()
  endforeach()
endfunction()
