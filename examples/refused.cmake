# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: PROGRAM, run with ARGUMENTS (joined by '|'), must exit
# with STATUS and say why on standard error: a usage line for status 2.
string(REPLACE "|" ";" ARGUMENTS "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("exit status ${status}; stderr: ${err}")
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, not ${STATUS}")
endif()
if(STATUS EQUAL 2 AND NOT err MATCHES "^usage: ")
  message(FATAL_ERROR "no usage line on standard error")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "printed a verdict as well: ${out}")
endif()
