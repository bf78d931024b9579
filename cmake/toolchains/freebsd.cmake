# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# FreeBSD 13 on x86-64, built on Linux without a FreeBSD sysroot: clang
# for x86_64-unknown-freebsd13 and LLVM's ELF linker, ld.lld (Debian's
# clang and lld).  Programs cannot be linked or run here: this builds and
# checks the library only.
set(CMAKE_SYSTEM_NAME FreeBSD)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUV_CLANG_TARGET x86_64-unknown-freebsd13)
set(QUV_LLD ld.lld)
set(QUV_CXX_FLAGS "")
set(QUV_LINK_FLAGS "")
include(${CMAKE_CURRENT_LIST_DIR}/clang-no-sdk.cmake)
