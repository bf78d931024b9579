# cmake -P script: install the built tree into WORK_DIR/prefix, then
# build and run the consumer programs against it, and once more against
# the source tree through add_subdirectory.  Cross builds use the same
# toolchain file and run the programs under the same emulator.

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(JOIN ARGV " " command)
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${QUV_BINARY_DIR} --prefix ${prefix})

set(configure_args -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_C_COMPILER=${C_COMPILER}
                   -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}")
if(TOOLCHAIN_FILE)
  list(APPEND configure_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
set(consumer_dir ${CMAKE_CURRENT_LIST_DIR})

# C++ through find_package, from the installed prefix.  A cross
# toolchain confines package searches to the target's root, where the
# scratch prefix is not, so there the package directory is named.
if(TOOLCHAIN_FILE)
  set(find_args -Dquv_DIR=${prefix}/${LIBDIR}/cmake/quv)
else()
  set(find_args -DCMAKE_PREFIX_PATH=${prefix})
endif()
run(${CMAKE_COMMAND} -S ${consumer_dir} -B ${WORK_DIR}/find_package ${configure_args} ${find_args})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/find_package)
run(${EMULATOR} ${WORK_DIR}/find_package/consumer)

# C++ through add_subdirectory of the source tree.
run(${CMAKE_COMMAND} -S ${consumer_dir} -B ${WORK_DIR}/add_subdirectory ${configure_args}
    -DQUV_SOURCE_DIR=${QUV_SOURCE_DIR})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/add_subdirectory)
run(${EMULATOR} ${WORK_DIR}/add_subdirectory/consumer)

# C through pkg-config, with the header and with the caller's own
# declarations.
if(NOT PKG_CONFIG)
  message(FATAL_ERROR "pkg-config not found")
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
execute_process(
  COMMAND ${PKG_CONFIG} --cflags --libs quv
  OUTPUT_VARIABLE flags
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${PKG_CONFIG} --variable=libdir quv
  OUTPUT_VARIABLE libdir
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "pkg-config --cflags --libs quv: ${flags}")
separate_arguments(flags UNIX_COMMAND "${flags}")
foreach(variant header own)
  set(defines)
  if(variant STREQUAL "own")
    set(defines -DOWN_DECLARATIONS)
  endif()
  set(program ${WORK_DIR}/pkg-config-${variant})
  run(${C_COMPILER} -std=c99 -Wall -Wextra -pedantic -Werror ${defines} -I${consumer_dir}/..
      ${consumer_dir}/consumer.c -o ${program} ${flags} ${LDFLAGS} -Wl,-rpath,${libdir})
  run(${EMULATOR} ${program})
endforeach()
