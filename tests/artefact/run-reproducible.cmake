# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: copy the source tree to two different paths, build the
# library in each with the same configuration, and require the same bytes.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR, LIBRARY (the library's
#     file name).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuvRun.cmake)

file(REMOVE_RECURSE ${WORK_DIR})

# The source tree, without .git and without any build tree in it
# (packaging/source-files.sh says which folders those are): this test's
# own work folder is in a build tree, which may be inside the sources.
execute_process(COMMAND sh ${QUV_SOURCE_DIR}/packaging/source-files.sh ${QUV_SOURCE_DIR} OUTPUT_VARIABLE sources
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR sources STREQUAL "")
  message(FATAL_ERROR "packaging/source-files.sh lists no sources of ${QUV_SOURCE_DIR} (${status})")
endif()
string(REGEX REPLACE "\n$" "" sources "${sources}")
string(REPLACE "\n" ";" sources "${sources}")

set(hashes)
foreach(tree one/quv a-longer-second-path/quv-copy)
  set(source ${WORK_DIR}/${tree})
  foreach(file ${sources})
    get_filename_component(dir ${source}/${file} DIRECTORY)
    file(COPY ${QUV_SOURCE_DIR}/${file} DESTINATION ${dir})
  endforeach()
  quv_configure(${source} ${source}/build -DBUILD_TESTING=OFF)
  quv_build(${source}/build --target quv)
  quv_built(library ${source}/build ${LIBRARY})
  file(SHA256 ${library} hash)
  message(STATUS "${hash}  ${library}")
  list(APPEND hashes ${hash})
endforeach()

list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the library built at two paths differs")
endif()
