# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The unit tests and a sample of the sweep under valgrind's memcheck, for
# what the sanitize preset does not see: a read of uninitialised memory
# (AddressSanitizer finds reads out of bounds and after free, not reads
# of memory never written).  The library reads no memory at all, which
# artefact.code_shape holds it to; what this finds is in the tests.

quv_find_program(QUV_VALGRIND valgrind valgrind -DQUV_MEMCHECK=OFF)
if(NOT TARGET quv_sweep)
  message(FATAL_ERROR "QUV_MEMCHECK needs the sweep, which needs threads")
endif()
add_test(NAME memcheck.unit COMMAND ${QUV_VALGRIND} --error-exitcode=1 --leak-check=full $<TARGET_FILE:quv_tests>)
# A sample of the sweep: the dense set against one b.
add_test(NAME memcheck.sweep COMMAND ${QUV_VALGRIND} --error-exitcode=1 --leak-check=full $<TARGET_FILE:quv_sweep>
                                     --gtest_filter=SerialSweep.EveryDifferenceAgainstZero)
set_tests_properties(memcheck.unit memcheck.sweep PROPERTIES LABELS memcheck)
set_tests_properties(memcheck.sweep PROPERTIES ENVIRONMENT QUV_SWEEP=dense)
