# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# All 2^32 differences (or the dense sample) against RFC 1982's own
# definition.

quv_test_program(quv_sweep ${CMAKE_CURRENT_LIST_DIR}/sweep_test.cpp)
target_link_libraries(quv_sweep PRIVATE GTest::gtest_main Threads::Threads)
target_compile_features(quv_sweep PRIVATE cxx_std_17)
target_compile_definitions(quv_sweep PRIVATE QUV_SWEEP_DEFAULT="${QUV_SWEEP}")
# The sweep's own code is optimised in every build, -O0 ones included: it
# is the library's code that the build type is about, and an unoptimised
# reference would only make the 2^32 pairs slower.
target_compile_options(quv_sweep PRIVATE $<$<AND:$<CONFIG:Debug>,$<CXX_COMPILER_ID:GNU,Clang>>:-O2>)
gtest_discover_tests(
  quv_sweep ${quv_discovery} TEST_PREFIX sweep.
  PROPERTIES LABELS sweep RUN_SERIAL ON TIMEOUT 3600 ENVIRONMENT "QUV_SWEEP_THREADS=${QUV_SWEEP_THREADS}")
