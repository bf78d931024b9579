# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The one verdict on a program that checks the six from outside: the
# conformance program on every target, the consumer programs, the callers
# in other languages.  Each ends with the checker's line (checker.h)
#
#     quv conformance: <pairs> pairs, <mismatches> mismatches
#
# and shows each mismatch on a line of its own that starts "mismatch: ".
#
# quv_judge(PROGRAM <path> [EMULATOR <word>...] [ARGS <arg>...]
#           [TIMEOUT <seconds>] [EXIT_STATUS ON|OFF] [INTERPRETER <pattern>])
# runs EMULATOR's words (an emulator, an interpreter, env -i; none: the
# program itself), PROGRAM and ARGS, and stops the script unless the run
# ends within TIMEOUT (none: no limit), shows no mismatch, says
# "quv conformance: N pairs, 0 mismatches" with N > 0 and, with
# EXIT_STATUS (the default; OFF: only the text can tell, as under
# simavr), exits 0.  INTERPRETER: a pattern that the program's ELF
# interpreter must match (none: not checked).
#
# Included, it defines quv_judge(), and with PROGRAM set it judges that
# at once; as a cmake -P script it takes the same as -D variables, whose
# words EMULATOR and ARGS join by '|'.

function(quv_judge)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;TIMEOUT;EXIT_STATUS;INTERPRETER" "EMULATOR;ARGS")
  set(timeout)
  if(arg_TIMEOUT)
    set(timeout TIMEOUT ${arg_TIMEOUT})
  endif()
  execute_process(
    COMMAND ${arg_EMULATOR} ${arg_PROGRAM} ${arg_ARGS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output ${timeout})
  message("${output}")
  if(status MATCHES "timeout")
    message(FATAL_ERROR "${arg_PROGRAM} did not end within ${arg_TIMEOUT} s")
  endif()
  if(output MATCHES "mismatch: ")
    message(FATAL_ERROR "${arg_PROGRAM}: the six disagree with RFC 1982")
  endif()
  if(NOT output MATCHES "quv conformance: ([0-9]+) pairs, 0 mismatches" OR CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${arg_PROGRAM} did not report a whole run without mismatches")
  endif()
  if(arg_INTERPRETER)
    execute_process(COMMAND readelf -l ${arg_PROGRAM} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    if(NOT headers MATCHES "${arg_INTERPRETER}")
      message(FATAL_ERROR "the program's interpreter is not ${arg_INTERPRETER}:\n${headers}")
    endif()
  endif()
  set(exit_status ON)
  if(DEFINED arg_EXIT_STATUS AND NOT arg_EXIT_STATUS STREQUAL "")
    set(exit_status ${arg_EXIT_STATUS})
  endif()
  if(exit_status AND NOT status EQUAL 0)
    message(FATAL_ERROR "${arg_PROGRAM} exited with ${status}")
  endif()
endfunction()

if(DEFINED PROGRAM)
  string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
  string(REPLACE "|" ";" ARGS "${ARGS}")
  quv_judge(PROGRAM ${PROGRAM} EMULATOR ${EMULATOR} ARGS ${ARGS} TIMEOUT "${TIMEOUT}" EXIT_STATUS "${EXIT_STATUS}"
            INTERPRETER "${INTERPRETER}")
endif()
