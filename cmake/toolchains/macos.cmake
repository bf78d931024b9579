# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# macOS on Apple silicon, built on Linux without an SDK: clang for
# arm64-apple-macos11 and LLVM's Mach-O linker, ld64.lld (Debian's clang
# and lld).  The library needs nothing but clang's own <stdint.h>, so it
# is built freestanding and linked with no system library.  Programs
# cannot be linked or run here: this builds and checks the library only.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(CMAKE_OSX_DEPLOYMENT_TARGET 11.0)
set(CMAKE_OSX_SYSROOT "")

find_program(QUV_CLANG NAMES clang clang-14)
find_program(QUV_CLANGXX NAMES clang++ clang++-14)
find_program(QUV_LD64_LLD NAMES ld64.lld ld64.lld-14)
if(NOT QUV_CLANG OR NOT QUV_CLANGXX OR NOT QUV_LD64_LLD)
  message(FATAL_ERROR "clang or ld64.lld not found: install Debian's clang and lld")
endif()
set(CMAKE_C_COMPILER ${QUV_CLANG})
set(CMAKE_CXX_COMPILER ${QUV_CLANGXX})
set(CMAKE_C_COMPILER_TARGET arm64-apple-macos11)
set(CMAKE_CXX_COMPILER_TARGET arm64-apple-macos11)
set(CMAKE_C_FLAGS_INIT "-ffreestanding")
# -stdlib=libc++, the C++ library of macOS, or clang looks for
# libstdc++'s headers; none is used, and the link, with no system
# library, calls the flag unused.
set(CMAKE_CXX_FLAGS_INIT "-ffreestanding -stdlib=libc++")
# -mlinker-version: an ld64 new enough for -platform_version, as
# ld64.lld wants it.
set(CMAKE_SHARED_LINKER_FLAGS_INIT
    "-fuse-ld=${QUV_LD64_LLD} -nostdlib -mlinker-version=711 -Wno-unused-command-line-argument")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
