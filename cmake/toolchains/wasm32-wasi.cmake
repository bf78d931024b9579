# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# WebAssembly for WASI (preview 1), with Debian's clang, lld, llvm,
# wasi-libc, libc++ and compiler runtime for wasm32: a system that CMake
# 3.25 has no platform file for.  Programs run under node's WASI
# (wasi-run.mjs, beside this file), which is the emulator of the tests.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# clang and LLVM's archiver, of one LLVM (cmake/QuvLLVM.cmake): GNU ar
# would make an archive of wasm objects with no index, which wasm-ld
# refuses.
include(${CMAKE_CURRENT_LIST_DIR}/../QuvLLVM.cmake)
foreach(quv_need CLANG:clang:clang CLANGXX:clang++:clang AR:llvm-ar:llvm RANLIB:llvm-ranlib:llvm)
  string(REPLACE ":" ";" quv_need ${quv_need})
  list(GET quv_need 0 quv_var)
  list(GET quv_need 1 quv_program)
  list(GET quv_need 2 quv_package)
  quv_llvm_program(QUV_WASI_${quv_var} ${quv_program})
  if(NOT QUV_WASI_${quv_var})
    message(FATAL_ERROR "${quv_program} not found: install Debian's ${quv_package} (and lld, wasi-libc, "
                        "libclang-rt-dev-wasm32 and libc++-dev-wasm32)")
  endif()
endforeach()
set(CMAKE_C_COMPILER ${QUV_WASI_CLANG})
set(CMAKE_CXX_COMPILER ${QUV_WASI_CLANGXX})
set(CMAKE_AR
    ${QUV_WASI_AR}
    CACHE FILEPATH "The archiver")
set(CMAKE_RANLIB
    ${QUV_WASI_RANLIB}
    CACHE FILEPATH "The archive indexer")
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
# No exceptions and no threads on wasm32-wasi here.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
find_program(QUV_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUV_NODE} ${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs)
