# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# macOS on Apple silicon, built on Linux without an SDK: clang for
# arm64-apple-macos11 and LLVM's Mach-O linker, ld64.lld (Debian's clang
# and lld).  Programs cannot be linked or run here: this builds and
# checks the library only.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(CMAKE_OSX_DEPLOYMENT_TARGET 11.0)
set(CMAKE_OSX_SYSROOT "")

set(QUV_CLANG_TARGET arm64-apple-macos11)
set(QUV_LLD ld64.lld)
# -stdlib=libc++, the C++ library of macOS, or clang looks for
# libstdc++'s headers; none is used, and the link, with no system
# library, calls the flag unused.
set(QUV_CXX_FLAGS -stdlib=libc++)
# -mlinker-version: an ld64 new enough for -platform_version, as
# ld64.lld wants it.
set(QUV_LINK_FLAGS "-mlinker-version=711 -Wno-unused-command-line-argument")
include(${CMAKE_CURRENT_LIST_DIR}/clang-no-sdk.cmake)
