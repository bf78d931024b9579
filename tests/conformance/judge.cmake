# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Run the conformance program and judge it: the one verdict for every
# target that runs it.  Included by run.cmake with PROGRAM set, or run as
# cmake -P script:
#
# -D: PROGRAM, EMULATOR (words joined by '|'), TIMEOUT (seconds),
#     EXIT_STATUS (ON: the exit status tells; OFF: only the text can, as
#     under simavr) and INTERPRETER (a pattern that the program's ELF
#     interpreter must match; empty: not checked).
#
# It passes when the program ends within TIMEOUT, says
# "quv conformance: N pairs, 0 mismatches" with N > 0, reports no
# mismatch, and, with EXIT_STATUS, exits 0.

string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
execute_process(
  COMMAND ${EMULATOR} ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT ${TIMEOUT})
message("${output}")
if(status MATCHES "timeout")
  message(FATAL_ERROR "the program did not end within ${TIMEOUT} s")
endif()
if(output MATCHES "mismatch: ")
  message(FATAL_ERROR "the six disagree with RFC 1982")
endif()
if(NOT output MATCHES "quv conformance: ([0-9]+) pairs, 0 mismatches" OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "the program did not report a whole run without mismatches")
endif()
if(INTERPRETER)
  execute_process(COMMAND readelf -l ${PROGRAM} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  if(NOT headers MATCHES "${INTERPRETER}")
    message(FATAL_ERROR "the program's interpreter is not ${INTERPRETER}:\n${headers}")
  endif()
endif()
if(EXIT_STATUS AND NOT status EQUAL 0)
  message(FATAL_ERROR "the program exited with ${status}")
endif()
