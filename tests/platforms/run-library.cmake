# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: build quv from this source tree for a platform that is built
# and checked here but not run (macOS, FreeBSD) or run under wine only
# (clang-cl), shared and static, with warnings as errors, and check the
# shared library as that platform's loader sees it.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR, KIND (macos, freebsd or
#     clang-cl: cmake/toolchains/<KIND>.cmake), VERSION, OBJDUMP (one that
#     reads PE, for clang-cl), NM and OTOOL (LLVM's, for macos).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuvRun.cmake)

# Built with warnings as errors, and no warning of CMake's either.
set(QUV_BUILD_TYPE Release)
foreach(link shared static)
  if(link STREQUAL "shared")
    set(shared ON)
  else()
    set(shared OFF)
  endif()
  set(build ${WORK_DIR}/${link})
  file(REMOVE_RECURSE ${build})
  quv_configure(${QUV_SOURCE_DIR} ${build} STRICT TOOLCHAIN ${QUV_SOURCE_DIR}/cmake/toolchains/${KIND}.cmake
                -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=${shared} -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
  quv_build(${build} STRICT)
endforeach()

set(ARTEFACT ${CMAKE_CURRENT_LIST_DIR}/../artefact/artefact.sh)
set(ENV{READELF} ${QUV_READELF})
set(ENV{OBJDUMP} ${OBJDUMP})
string(REGEX MATCH "^[0-9]+" major ${VERSION})
if(KIND STREQUAL "macos")
  set(dylib ${WORK_DIR}/shared/src/libquv.${VERSION}.dylib)
  set(archive ${WORK_DIR}/static/src/libquv.a)
  # Exactly the six, with Mach-O's leading underscore.
  execute_process(COMMAND ${NM} -gU ${dylib} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^ \n]+\n" names "${symbols}")
  string(REGEX REPLACE "[0-9a-f]+ T " "" names "${symbols}")
  string(STRIP "${names}" names)
  string(REPLACE "\n" ";" names "${names}")
  list(SORT names)
  execute_process(COMMAND sh ${ARTEFACT} names OUTPUT_VARIABLE want OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  # Mach-O's names carry a leading underscore.
  string(REPLACE "\n" ";_" want "_${want}")
  if(NOT names STREQUAL want)
    message(FATAL_ERROR "the dylib exports ${names}, not ${want}")
  endif()
  # The install name, found through the rpath, and the two versions
  # that the loader compares: compatibility with every 1.x, and this one.
  execute_process(COMMAND ${OTOOL} -L ${dylib} OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
  message("${names}")
  set(want "@rpath/libquv.${major}.dylib (compatibility version ${major}.0.0, current version ${VERSION})")
  string(FIND "${names}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "llvm-otool -L does not show ${want}")
  endif()
elseif(KIND STREQUAL "freebsd")
  set(so ${WORK_DIR}/shared/src/libquv.so.${VERSION})
  set(archive ${WORK_DIR}/static/src/libquv.a)
  execute_process(COMMAND ${QUV_READELF} -h ${so} OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
  if(NOT header MATCHES "OS/ABI: +UNIX - FreeBSD")
    message(FATAL_ERROR "not a FreeBSD object:\n${header}")
  endif()
  quv_run(sh ${ARTEFACT} symbols ${so})
  quv_run(sh ${ARTEFACT} soname ${so} libquv.so.${major})
  quv_run(sh ${ARTEFACT} versions ${so} QUV_1.0 ${QUV_SOURCE_DIR}/src/quv.map ${QUV_SOURCE_DIR}/include/quv/serial.h)
elseif(KIND STREQUAL "clang-cl")
  set(archive ${WORK_DIR}/static/src/quv.lib)
  set(ENV{FORMAT} PE)
  quv_run(sh ${ARTEFACT} pe-exports ${WORK_DIR}/shared/bin/quv-${major}.dll ${QUV_SOURCE_DIR}/src/quv.def)
else()
  message(FATAL_ERROR "KIND is macos, freebsd or clang-cl, not '${KIND}'")
endif()
if(NOT EXISTS ${archive})
  message(FATAL_ERROR "the static build made no ${archive}")
endif()
