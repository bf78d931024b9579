# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: build examples/ against this build's install (in
# QUV_PREFIX, the fixture quv_prefix) as the project of its own that it
# is, with warnings as errors, and run its tests: ctest --build-and-test.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvWarnings.cmake)
list(JOIN QUV_WARNINGS " " warnings)
string(APPEND QUV_C_FLAGS " ${warnings}")
string(APPEND QUV_CXX_FLAGS " ${warnings}")
quv_cache_args(args)
if(QUV_BUILD_TYPE)
  set(config -C ${QUV_BUILD_TYPE})
endif()
file(REMOVE_RECURSE ${WORK_DIR})
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
quv_run(
  ${cmake_bin}/ctest --build-and-test ${QUV_SOURCE_DIR}/examples ${WORK_DIR} --build-generator ${QUV_GENERATOR}
  ${config} --build-options ${args} -Dquv_DIR=${QUV_PREFIX}/${QUV_INSTALL_LIBDIR}/cmake/quv
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON --test-command ${cmake_bin}/ctest ${config} --output-on-failure)
