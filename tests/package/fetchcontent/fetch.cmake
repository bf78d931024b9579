# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: build and run the FetchContent consumer against the
# source tarball in DIST_DIR, with the hash that SHA256SUMS gives it,
# install it, and run the installed program with no environment.
#
# -D: DIST_DIR, VERSION, WORK_DIR, GENERATOR, CXX_COMPILER, C_COMPILER.

set(tarball quv-${VERSION}.tar.gz)
file(STRINGS ${DIST_DIR}/SHA256SUMS line REGEX "  ${tarball}$")
string(REGEX MATCH "^[0-9a-f]+" hash "${line}")
if(NOT hash)
  message(FATAL_ERROR "SHA256SUMS lists no ${tarball}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
foreach(step configure build install)
  if(step STREQUAL "configure")
    set(command ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK_DIR} -G ${GENERATOR}
                -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                -DQUV_URL=file://${DIST_DIR}/${tarball} -DQUV_SHA256=${hash})
  elseif(step STREQUAL "build")
    set(command ${CMAKE_COMMAND} --build ${WORK_DIR})
  elseif(step STREQUAL "install")
    set(command ${CMAKE_COMMAND} --install ${WORK_DIR} --prefix ${WORK_DIR}/prefix)
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${step} failed (${rc})")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../../conformance/judge.cmake)
quv_judge(PROGRAM ${WORK_DIR}/prefix/bin/consumer EMULATOR env -i)
