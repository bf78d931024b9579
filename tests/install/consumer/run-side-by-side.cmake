# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: the shared quv of QUV_BINARY_DIR and a static quv
# built here from QUV_SOURCE_DIR, installed into one prefix in each order;
# then the side-by-side project against each prefix must find both kinds,
# and its programs must run, the static ones with no need of libquv.so.
# quv::quv must be the shared one after shared-then-static, and the
# static one with QUV_USE_STATIC_LIBS=ON after static-then-shared: the
# install that came last decides neither.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../conformance/judge.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(LIBDIR ${QUV_INSTALL_LIBDIR})
set(static_build ${WORK_DIR}/static)
quv_configure(${QUV_SOURCE_DIR} ${static_build} -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DCMAKE_INSTALL_LIBDIR=${LIBDIR})
quv_build(${static_build})

set(orders "shared|static" "static|shared")
set(wants shared static)

foreach(order want IN ZIP_LISTS orders wants)
  string(REPLACE "|" ";" order "${order}")
  string(REPLACE ";" "-then-" name "${order}")
  set(prefix ${WORK_DIR}/${name})
  foreach(kind ${order})
    if(kind STREQUAL "shared")
      quv_install(${QUV_BINARY_DIR} ${prefix})
    else()
      quv_install(${static_build} ${prefix})
    endif()
  endforeach()
  set(build ${WORK_DIR}/${name}-${want})
  set(use_static OFF)
  if(want STREQUAL "static")
    set(use_static ON)
  endif()
  quv_configure(${CMAKE_CURRENT_LIST_DIR}/side-by-side ${build} -Dquv_DIR=${prefix}/${LIBDIR}/cmake/quv
                -DQUV_USE_STATIC_LIBS=${use_static} -DWANT=${want})
  quv_build(${build})
  foreach(program consumer_shared consumer_static consumer_chosen)
    quv_built(path ${build} ${program})
    quv_judge(PROGRAM ${path})
    execute_process(COMMAND ${QUV_READELF} -d ${path} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    set(kind ${program})
    if(program STREQUAL "consumer_chosen")
      set(kind consumer_${want})
    endif()
    if(kind STREQUAL "consumer_static" AND dynamic MATCHES "libquv")
      message(FATAL_ERROR "${name}: ${program} needs libquv.so, yet it was linked statically")
    elseif(kind STREQUAL "consumer_shared" AND NOT dynamic MATCHES "libquv\\.so\\.1")
      message(FATAL_ERROR "${name}: ${program} does not need libquv.so.1")
    endif()
  endforeach()
  message(STATUS "${name}: quv::quv_shared, quv::quv_static, and quv::quv the ${want} one as asked")

  # pkg-config, in the form that the README and docs/building.md give for
  # the static library where both are installed: --static hands on
  # -DQUV_STATIC, and the archive is named, since the linker takes
  # libquv.so for -lquv.
  set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
  foreach(block README.md|readme-use-static docs/building.md|building-static-line)
    string(REPLACE "|" ";" block "${block}")
    list(GET block 0 page)
    list(GET block 1 block)
    set(program ${build}/pkg-config-static-${block})
    quv_run(sh ${CMAKE_CURRENT_LIST_DIR}/static_pc.sh ${QUV_C_COMPILER} ${QUV_SOURCE_DIR} ${program} ${page} ${block})
    quv_judge(PROGRAM ${program})
    execute_process(COMMAND ${QUV_READELF} -d ${program} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    if(dynamic MATCHES "libquv")
      message(FATAL_ERROR "${name}: ${page}'s pkg-config --static line linked libquv.so")
    endif()
    message(STATUS "${name}: ${page}'s pkg-config line for libquv.a links the archive")
  endforeach()
endforeach()
