# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: install a built quv into WORK_DIR/prefix, then build
# examples/ against that install as the project of its own that it is,
# with warnings as errors, and run its tests.
#
# -D: QUV_BINARY_DIR, SOURCE_DIR, LIBDIR, WORK_DIR, GENERATOR, BUILD_TYPE,
#     C_COMPILER, CXX_COMPILER, C_FLAGS, CXX_FLAGS, EXE_LINKER_FLAGS.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvWarnings.cmake)
list(JOIN QUV_WARNINGS " " warnings)
file(REMOVE_RECURSE ${WORK_DIR})
quv_config_args(config_args "${BUILD_TYPE}")
set(prefix ${WORK_DIR}/prefix)
quv_run(${CMAKE_COMMAND} --install ${QUV_BINARY_DIR} --prefix ${prefix} ${config_args})
quv_run(
  ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  -Dquv_DIR=${prefix}/${LIBDIR}/cmake/quv -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_C_FLAGS=${C_FLAGS} ${warnings}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} ${warnings}"
  "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
quv_run(${CMAKE_COMMAND} --build ${WORK_DIR}/build ${config_args})
if(BUILD_TYPE)
  set(ctest_config -C ${BUILD_TYPE})
endif()
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
quv_run(${cmake_bin}/ctest --test-dir ${WORK_DIR}/build ${ctest_config} --output-on-failure)
