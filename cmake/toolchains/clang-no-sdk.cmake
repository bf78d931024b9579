# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Common part of macos.cmake and freebsd.cmake: clang for another
# system's triple and one of LLVM's linkers, with no SDK or sysroot.  The
# library needs nothing but clang's own <stdint.h>, so it is compiled
# freestanding and linked with no system library; programs cannot be
# linked or run, so CMake's checks compile a library.
#
# The including file sets CMAKE_SYSTEM_NAME and CMAKE_SYSTEM_PROCESSOR,
# and QUV_CLANG_TARGET (the triple), QUV_LLD (ld64.lld or ld.lld) and
# QUV_CXX_FLAGS and QUV_LINK_FLAGS (more flags, may be empty).

include(${CMAKE_CURRENT_LIST_DIR}/../QuvLLVM.cmake)
quv_llvm_program(QUV_CLANG clang)
quv_llvm_program(QUV_CLANGXX clang++)
# ld64.lld, for one, is only in LLVM's own folder.
quv_llvm_program(QUV_LLD_PROGRAM ${QUV_LLD})
if(NOT QUV_CLANG OR NOT QUV_CLANGXX OR NOT QUV_LLD_PROGRAM)
  message(FATAL_ERROR "clang or ${QUV_LLD} not found: install Debian's clang and lld")
endif()
set(CMAKE_C_COMPILER ${QUV_CLANG})
set(CMAKE_CXX_COMPILER ${QUV_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${QUV_CLANG_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QUV_CLANG_TARGET})
set(CMAKE_C_FLAGS_INIT "-ffreestanding")
set(CMAKE_CXX_FLAGS_INIT "-ffreestanding ${QUV_CXX_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=${QUV_LLD_PROGRAM} -nostdlib ${QUV_LINK_FLAGS}")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
