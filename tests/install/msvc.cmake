# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# An MSVC-ABI program against the installed quv.lib: clang-cl compiles it
# in MSVC mode and lld-link links it with no MinGW runtime at all.  Not
# Microsoft's own cl.exe and link.exe, which do not run here.

if(NOT QUV_MSVC_CALLER OR NOT QUV_MSVC_IMPORT_LIB OR NOT QUV_INSTALL)
  return()
endif()

# clang-cl and lld-link of the LLVM of the clang installed: Debian gives
# clang-cl no unversioned name.
include(${PROJECT_SOURCE_DIR}/cmake/QuvLLVM.cmake)
quv_llvm_program(QUV_CLANG_CL clang-cl)
quv_llvm_program(QUV_LLD_LINK lld-link)
if(NOT QUV_CLANG_CL)
  quv_missing(clang-cl clang-tools -DQUV_MSVC_CALLER=OFF)
endif()
if(NOT QUV_LLD_LINK)
  quv_missing(lld-link lld -DQUV_MSVC_CALLER=OFF)
endif()
find_library(QUV_KERNEL32 kernel32)
if(NOT QUV_KERNEL32)
  message(FATAL_ERROR "no kernel32 import library for ${CMAKE_SYSTEM_PROCESSOR} Windows")
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(quv_msvc_target x86_64-pc-windows-msvc)
else()
  set(quv_msvc_target i686-pc-windows-msvc)
endif()
add_test(NAME install.msvc COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/msvc.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                                   ${CMAKE_CURRENT_BINARY_DIR}/msvc ${quv_msvc_target} ${QUV_CLANG_CL} ${QUV_LLD_LINK}
                                   ${QUV_KERNEL32} ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(install.msvc PROPERTIES LABELS install)
