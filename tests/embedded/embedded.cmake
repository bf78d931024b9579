# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# With no operating system (CMAKE_SYSTEM_NAME Generic) quv builds its
# static library, and the one test is the conformance program on the
# target's own instruction set: installed, built as a project of its own
# and run under the emulator that the toolchain names.  The rest of the
# suite needs a hosted system and is left out.

set(quv_left_out "GoogleTest, the threaded sweeps, the shared-library, header and install checks need an operating system")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR OR NOT QUV_INSTALL)
  message(STATUS "quv: no operating system: no tests (${quv_left_out}; the conformance program needs "
                 "CMAKE_CROSSCOMPILING_EMULATOR to run it and the install rules)")
  return()
endif()
message(STATUS "quv: no operating system: the conformance program alone, under "
               "${CMAKE_CROSSCOMPILING_EMULATOR} (${quv_left_out})")

quv_nested_test(embedded.conformance ${quv_conformance_script} PREFIX -DMAIN=${QUV_CONFORMANCE_MAIN}
                -DEXIT_STATUS=${QUV_CONFORMANCE_EXIT_STATUS} -DTIMEOUT=120)
set_tests_properties(embedded.conformance PROPERTIES TIMEOUT 300)

# Code alone: no unwind tables (.eh_frame, ARM's .ARM.exidx and
# .ARM.extab), where nothing would read them.
if(CMAKE_READELF)
  add_test(NAME embedded.no_unwind_tables
           COMMAND sh -c "\"$1\" -S -W \"$2\" | grep -E '[.](eh_frame|ARM[.]exidx|ARM[.]extab)' && exit 1; exit 0" sh
                   ${CMAKE_READELF} $<TARGET_FILE:quv>)
  set_tests_properties(embedded.no_unwind_tables PROPERTIES LABELS embedded)
endif()

# The header with the target's compilers: C99, and C++ in the compiler's
# own default mode (C++98 for avr-g++ 5.4).
separate_arguments(quv_target_cflags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
set(quv_header_flags ${quv_target_cflags} ${QUV_WARNINGS} -Werror -I${PROJECT_SOURCE_DIR}/include -fsyntax-only)
add_test(NAME embedded.header_c99 COMMAND ${CMAKE_C_COMPILER} -std=c99 -pedantic-errors ${quv_header_flags}
                                          ${CMAKE_CURRENT_SOURCE_DIR}/header/check.c)
add_test(NAME embedded.header_cxx_default COMMAND ${CMAKE_CXX_COMPILER} ${quv_header_flags}
                                                  ${CMAKE_CURRENT_SOURCE_DIR}/header/check.cpp)
set_tests_properties(embedded.header_c99 embedded.header_cxx_default PROPERTIES LABELS embedded)
