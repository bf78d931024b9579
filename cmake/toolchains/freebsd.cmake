# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# FreeBSD 13 on x86-64, built on Linux without a FreeBSD sysroot: clang
# for x86_64-unknown-freebsd13 and LLVM's ELF linker, ld.lld (Debian's
# clang and lld).  The library needs nothing but clang's own <stdint.h>,
# so it is built freestanding and linked with no system library.
# Programs cannot be linked or run here: this builds and checks the
# library only.
set(CMAKE_SYSTEM_NAME FreeBSD)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

find_program(QUV_CLANG NAMES clang clang-14)
find_program(QUV_CLANGXX NAMES clang++ clang++-14)
find_program(QUV_LD_LLD NAMES ld.lld ld.lld-14)
if(NOT QUV_CLANG OR NOT QUV_CLANGXX OR NOT QUV_LD_LLD)
  message(FATAL_ERROR "clang or ld.lld not found: install Debian's clang and lld")
endif()
set(CMAKE_C_COMPILER ${QUV_CLANG})
set(CMAKE_CXX_COMPILER ${QUV_CLANGXX})
set(CMAKE_C_COMPILER_TARGET x86_64-unknown-freebsd13)
set(CMAKE_CXX_COMPILER_TARGET x86_64-unknown-freebsd13)
set(CMAKE_C_FLAGS_INIT "-ffreestanding")
set(CMAKE_CXX_FLAGS_INIT "-ffreestanding")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=${QUV_LD_LLD} -nostdlib")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
