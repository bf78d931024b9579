# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The edge cases, the properties, a C99 caller, the version macros, and
# the formulas that quv replaces.

quv_test_program(quv_tests ${CMAKE_CURRENT_LIST_DIR}/serial_test.cpp ${CMAKE_CURRENT_LIST_DIR}/formulas_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/c_abi.c)
target_link_libraries(quv_tests PRIVATE GTest::gtest_main)
target_compile_features(quv_tests PRIVATE cxx_std_17)
target_compile_definitions(quv_tests PRIVATE QUV_EXPECT_VERSION="${PROJECT_VERSION}")
set_target_properties(quv_tests PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
gtest_discover_tests(quv_tests ${quv_discovery} TEST_PREFIX unit. PROPERTIES LABELS unit)

# On 32-bit x86 a caller may be built with another default calling
# convention; the header's cdecl must hold for it all the same.  The
# compiler's own predefines say whether it is one for x86 (Emscripten
# calls its processor x86, and is not).
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$"
   AND CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckCSourceCompiles)
  check_c_source_compiles("#ifndef __i386__\n#error not x86\n#endif\nint main(void) { return 0; }" QUV_COMPILER_IS_X86)
endif()
if(QUV_COMPILER_IS_X86)
  quv_test_program(quv_callconv ${CMAKE_CURRENT_LIST_DIR}/callconv.c)
  target_compile_options(quv_callconv PRIVATE -mrtd)
  set_target_properties(quv_callconv PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  add_test(NAME unit.callconv_rtd COMMAND quv_callconv)
  set_tests_properties(unit.callconv_rtd PROPERTIES LABELS unit)
endif()
