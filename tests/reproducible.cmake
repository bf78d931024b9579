# cmake -P script: copy the source tree to two different paths, build the
# library in each with the same configuration, and require the same bytes.
#
# -D: SOURCE_DIR, WORK_DIR, GENERATOR, BUILD_TYPE, C_COMPILER, CXX_COMPILER,
#     TOOLCHAIN_FILE (may be empty), LIBRARY (the library's file name).

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    list(JOIN ARGV " " command)
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(args -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_C_COMPILER=${C_COMPILER}
         -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DQUV_BUILD_TESTS=OFF)
if(TOOLCHAIN_FILE)
  list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()

set(hashes)
foreach(tree one/quv a-longer-second-path/quv-copy)
  set(source ${WORK_DIR}/${tree})
  file(MAKE_DIRECTORY ${source})
  file(
    COPY ${SOURCE_DIR}/
    DESTINATION ${source}
    PATTERN .git EXCLUDE
    PATTERN build EXCLUDE)
  run(${CMAKE_COMMAND} -S ${source} -B ${source}/build ${args})
  run(${CMAKE_COMMAND} --build ${source}/build --target quv)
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
