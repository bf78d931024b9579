# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: install a built quv into WORK_DIR/prefix, build the
# conformance program against that install as a project of its own, with
# the same toolchain, and run it (under EMULATOR, if given).
#
# -D: QUV_BINARY_DIR, LIBDIR (quv's, relative to the prefix), WORK_DIR, GENERATOR, BUILD_TYPE, TOOLCHAIN_FILE,
#     C_COMPILER, EMULATOR (words joined by '|'), MAIN,
#     EXIT_STATUS (ON: the exit status tells; OFF: only the text can, as
#     under simavr), TIMEOUT (seconds), and EXTRA (more configure
#     arguments, joined by '|'), INTERPRETER (a pattern that the
#     program's ELF interpreter must match; empty: not checked) and
#     INSTALL (OFF: QUV_BINARY_DIR is installed in the prefix already)
#     and PREFIX (default: WORK_DIR/prefix).
#
# judge.cmake, beside it, runs the program and says whether it passes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuvRun.cmake)

string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
string(REPLACE "|" ";" EXTRA "${EXTRA}")
if(PREFIX)
  set(prefix ${PREFIX})
else()
  set(prefix ${WORK_DIR}/prefix)
endif()
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${build})

if(NOT DEFINED INSTALL OR INSTALL)
  quv_run(${CMAKE_COMMAND} --install ${QUV_BINARY_DIR} --prefix ${prefix} --config ${BUILD_TYPE})
endif()
set(args -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -Dquv_DIR=${prefix}/${LIBDIR}/cmake/quv
         -DCONFORMANCE_MAIN=${MAIN} ${EXTRA})
if(TOOLCHAIN_FILE)
  list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
if(C_COMPILER)
  list(APPEND args -DCMAKE_C_COMPILER=${C_COMPILER})
endif()
quv_run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${build} ${args})
quv_run(${CMAKE_COMMAND} --build ${build} --config ${BUILD_TYPE})

file(GLOB_RECURSE program ${build}/conformance ${build}/conformance.exe ${build}/conformance.elf ${build}/conformance.js
     ${build}/conformance.wasm)
if(NOT program)
  message(FATAL_ERROR "the build made no conformance program")
endif()
list(GET program 0 PROGRAM)
include(${CMAKE_CURRENT_LIST_DIR}/judge.cmake)
