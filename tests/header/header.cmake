# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The public header must compile on its own in every supported language
# mode, with GCC and with Clang, pedantic and with warnings as errors.  A
# cross build checks it with the target's own compilers instead, where the
# header takes the target's branches (cdecl on 32-bit x86, __declspec on
# Windows).

math(EXPR quv_version_number
     "(${PROJECT_VERSION_MAJOR} * 100 + ${PROJECT_VERSION_MINOR}) * 100 + ${PROJECT_VERSION_PATCH}")
set(quv_header_flags -DQUV_EXPECT_VERSION_NUMBER=${quv_version_number} ${QUV_WARNINGS} -Werror -pedantic-errors
                     -I${PROJECT_SOURCE_DIR}/include -fsyntax-only)
set(quv_header_families gcc clang)
if(CMAKE_CROSSCOMPILING)
  set(quv_header_families target)
  set(QUV_HEADER_CC_target ${CMAKE_C_COMPILER})
  set(QUV_HEADER_CXX_target ${CMAKE_CXX_COMPILER})
endif()
foreach(family ${quv_header_families})
  if(family STREQUAL "target")
    # The target's compilers, set above.
  elseif(family STREQUAL "gcc")
    find_program(QUV_HEADER_CC_gcc gcc)
    find_program(QUV_HEADER_CXX_gcc g++)
  else()
    find_program(QUV_HEADER_CC_clang clang)
    find_program(QUV_HEADER_CXX_clang clang++)
  endif()
  if(NOT QUV_HEADER_CC_${family} OR NOT QUV_HEADER_CXX_${family})
    message(WARNING "${family} not found: the header is not checked with it")
    continue()
  endif()
  foreach(std c90 c99 c11 c17)
    add_test(NAME header.${family}.${std} COMMAND ${QUV_HEADER_CC_${family}} -std=${std} ${quv_header_flags}
                                                  ${CMAKE_CURRENT_SOURCE_DIR}/header/check.c)
    list(APPEND quv_header_tests header.${family}.${std})
  endforeach()
  foreach(std c++98 c++03 c++11 c++14 c++17 c++20)
    add_test(NAME header.${family}.${std} COMMAND ${QUV_HEADER_CXX_${family}} -std=${std} ${quv_header_flags}
                                                  ${CMAKE_CURRENT_SOURCE_DIR}/header/check.cpp)
    list(APPEND quv_header_tests header.${family}.${std})
  endforeach()
endforeach()
if(quv_header_tests)
  set_tests_properties(${quv_header_tests} PROPERTIES LABELS header)
endif()
