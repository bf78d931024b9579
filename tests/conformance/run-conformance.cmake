# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: build the conformance program against an installed
# quv as a project of its own and run it.  By default that is this build,
# installed in QUV_PREFIX (the fixture quv_prefix), built with the same
# toolchain and run under the same emulator.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR, MAIN,
#     EXIT_STATUS (ON: the exit status tells; OFF: only the text can, as
#     under simavr), TIMEOUT (seconds), and, where they differ from this
#     build's: C_COMPILER, TOOLCHAIN (another target's toolchain file,
#     which alone says what to build with), EMULATOR (words joined by
#     '|'), INSTALL_FROM (another build, installed into WORK_DIR/prefix),
#     BUILD_TYPE and LIBDIR (its own), EXTRA (more configure arguments,
#     joined by '|') and INTERPRETER (a pattern that the program's ELF
#     interpreter must match; empty: not checked).
#
# judge.cmake, beside it, runs the program and says whether it passes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuvRun.cmake)

foreach(switch C_COMPILER BUILD_TYPE EMULATOR)
  if(DEFINED ${switch})
    string(REPLACE "|" ";" QUV_${switch} "${${switch}}")
  endif()
endforeach()
set(EMULATOR ${QUV_EMULATOR})
string(REPLACE "|" ";" EXTRA "${EXTRA}")
if(LIBDIR)
  set(QUV_INSTALL_LIBDIR ${LIBDIR})
endif()
set(prefix ${QUV_PREFIX})
if(INSTALL_FROM)
  set(prefix ${WORK_DIR}/prefix)
  file(REMOVE_RECURSE ${prefix})
  quv_install(${INSTALL_FROM} ${prefix})
endif()
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${build})

if(TOOLCHAIN)
  set(toolchain TOOLCHAIN ${TOOLCHAIN})
endif()
quv_configure(
  ${CMAKE_CURRENT_LIST_DIR} ${build} ${toolchain} -Dquv_DIR=${prefix}/${QUV_INSTALL_LIBDIR}/cmake/quv
  -DCONFORMANCE_MAIN=${MAIN} ${EXTRA})
quv_build(${build})
quv_built(PROGRAM ${build} conformance conformance.exe conformance.elf conformance.js conformance.wasm)
# A Windows program finds the DLL in the install's bin.
set(ENV{WINEPATH} ${prefix}/bin)
include(${CMAKE_CURRENT_LIST_DIR}/judge.cmake)
