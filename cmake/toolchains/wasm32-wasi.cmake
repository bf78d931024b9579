# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# WebAssembly for WASI (preview 1), with Debian's clang, lld, wasi-libc,
# libc++ and compiler runtime for wasm32: a system that CMake 3.25 has no
# platform file for.  Programs run under node's WASI (wasi-run.mjs, beside
# this file), which is the emulator of the tests.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
find_program(QUV_WASI_CLANG NAMES clang-14 clang REQUIRED)
find_program(QUV_WASI_CLANGXX NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_C_COMPILER ${QUV_WASI_CLANG})
set(CMAKE_CXX_COMPILER ${QUV_WASI_CLANGXX})
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
# No exceptions and no threads on wasm32-wasi here.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
find_program(QUV_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUV_NODE} ${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs)
