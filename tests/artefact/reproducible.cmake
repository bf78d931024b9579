# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: copy the source tree to two different paths, build the
# library in each with the same configuration, and require the same bytes.
#
# -D: SOURCE_DIR, WORK_DIR, GENERATOR, BUILD_TYPE, C_COMPILER, CXX_COMPILER,
#     CXX_FLAGS, SHARED_LINKER_FLAGS (this build's, so that distribution
#     flags are used too), TOOLCHAIN_FILE (may be empty), LIBRARY (the
#     library's file name).

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuvRun.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(args -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_C_COMPILER=${C_COMPILER}
         -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
         "-DCMAKE_SHARED_LINKER_FLAGS=${SHARED_LINKER_FLAGS}" -DBUILD_TESTING=OFF)
if(TOOLCHAIN_FILE)
  list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()

# The source tree, without .git and without any build tree in it
# (packaging/source-files.sh says which folders those are): this test's
# own work folder is in a build tree, which may be inside the sources.
execute_process(COMMAND sh ${SOURCE_DIR}/packaging/source-files.sh ${SOURCE_DIR} OUTPUT_VARIABLE sources
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR sources STREQUAL "")
  message(FATAL_ERROR "packaging/source-files.sh lists no sources of ${SOURCE_DIR} (${status})")
endif()
string(REGEX REPLACE "\n$" "" sources "${sources}")
string(REPLACE "\n" ";" sources "${sources}")

quv_config_args(config_args "${BUILD_TYPE}")
set(hashes)
foreach(tree one/quv a-longer-second-path/quv-copy)
  set(source ${WORK_DIR}/${tree})
  foreach(file ${sources})
    get_filename_component(dir ${source}/${file} DIRECTORY)
    file(COPY ${SOURCE_DIR}/${file} DESTINATION ${dir})
  endforeach()
  quv_run(${CMAKE_COMMAND} -S ${source} -B ${source}/build ${args})
  quv_run(${CMAKE_COMMAND} --build ${source}/build --target quv ${config_args})
  file(GLOB_RECURSE library ${source}/build/${LIBRARY})
  file(SHA256 ${library} hash)
  message(STATUS "${hash}  ${library}")
  list(APPEND hashes ${hash})
endforeach()

list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the library built at two paths differs")
endif()
