# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: build and run the FetchContent consumer against the
# source tarball in DIST_DIR, with the hash that SHA256SUMS gives it,
# install it, and run the installed program with no environment.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), DIST_DIR, VERSION, WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)

set(tarball quv-${VERSION}.tar.gz)
file(STRINGS ${DIST_DIR}/SHA256SUMS line REGEX "  ${tarball}$")
string(REGEX MATCH "^[0-9a-f]+" hash "${line}")
if(NOT hash)
  message(FATAL_ERROR "SHA256SUMS lists no ${tarball}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
quv_configure(${CMAKE_CURRENT_LIST_DIR} ${WORK_DIR} -DQUV_URL=file://${DIST_DIR}/${tarball} -DQUV_SHA256=${hash})
quv_build(${WORK_DIR})
quv_install(${WORK_DIR} ${WORK_DIR}/prefix)
include(${CMAKE_CURRENT_LIST_DIR}/../../conformance/judge.cmake)
quv_judge(PROGRAM ${WORK_DIR}/prefix/bin/consumer EMULATOR env -i ${QUV_EMULATOR})
