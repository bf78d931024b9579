# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Install into a scratch prefix, then build and run small programs outside
# this project against the installed tree (find_package and pkg-config)
# and against the source tree (add_subdirectory).

if(NOT QUV_INSTALL)
  return()
endif()

if(QUV_SANITIZE)
  set(quv_consumer_ldflags -fsanitize=${QUV_SANITIZE})
endif()
quv_find_program(QUV_PKG_CONFIG pkg-config pkg-config -DBUILD_TESTING=OFF)

set(quv_consume_args
    -DQUV_BINARY_DIR=${PROJECT_BINARY_DIR} -DQUV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DGENERATOR=${CMAKE_GENERATOR}
    -DTOOLCHAIN_FILE=${QUV_TOOLCHAIN_FILE} -DBUILD_TYPE=$<CONFIG>
    "-DEMULATOR=${quv_emulator}" -DC_COMPILER=${CMAKE_C_COMPILER}
    -DCXX_COMPILER=${CMAKE_CXX_COMPILER} "-DC_FLAGS=${CMAKE_C_FLAGS}" "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
    "-DSHARED_LINKER_FLAGS=${CMAKE_SHARED_LINKER_FLAGS}" "-DEXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    -DPKG_CONFIG=${QUV_PKG_CONFIG} "-DLDFLAGS=${quv_consumer_ldflags}"
    -DLIBDIR=${QUV_INSTALL_LIBDIR} -DINCLUDEDIR=${QUV_INSTALL_INCLUDEDIR} -DWINDOWS=${WIN32} -DOBJDUMP=${CMAKE_OBJDUMP} -DREADELF=${CMAKE_READELF})

# This build's quv, as it is.
get_target_property(quv_type quv TYPE)
if(quv_type STREQUAL "STATIC_LIBRARY")
  set(quv_this_static -DSTATIC_BUILD=ON)
endif()
add_test(NAME install.consume COMMAND ${CMAKE_COMMAND} ${quv_consume_args} ${quv_this_static}
                                      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consume -P
                                      ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-consumers.cmake)
set_tests_properties(install.consume PROPERTIES LABELS install)

# A shared build also builds a static quv from the same sources, so that
# every run shows what static linking gives a user.
if(quv_type STREQUAL "SHARED_LIBRARY")
  add_test(NAME install.static COMMAND ${CMAKE_COMMAND} ${quv_consume_args} -DSTATIC=ON
                                       -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consume-static -P
                                       ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-consumers.cmake)
  set_tests_properties(install.static PROPERTIES LABELS install)
endif()

if(quv_type STREQUAL "SHARED_LIBRARY" AND NOT CMAKE_CROSSCOMPILING)
  # Install directories given as absolute paths outside the prefix.
  add_test(NAME install.outside_prefix COMMAND ${CMAKE_COMMAND} ${quv_consume_args} -DOUTSIDE_PREFIX=ON
                                               -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consume-outside -P
                                               ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-consumers.cmake)
  # Installed to /usr, quv.pc gives -lquv alone: pkg-config drops the
  # system's own directories from what it prints.
  add_test(NAME install.system_pkgconfig
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/system_pc.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                   ${CMAKE_CURRENT_BINARY_DIR}/system-pc ${QUV_PKG_CONFIG} ${QUV_INSTALL_LIBDIR})
  set_tests_properties(install.outside_prefix install.system_pkgconfig PROPERTIES LABELS install)
endif()

# The shared and a static quv installed into one prefix, in each order.
# (A sanitized library's users would need the sanitizer's runtime.)
if(quv_type STREQUAL "SHARED_LIBRARY" AND NOT CMAKE_CROSSCOMPILING AND NOT QUV_SANITIZE)
  add_test(
    NAME install.side_by_side
    COMMAND
      ${CMAKE_COMMAND} -DQUV_BINARY_DIR=${PROJECT_BINARY_DIR} -DQUV_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DLIBDIR=${QUV_INSTALL_LIBDIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/side-by-side -DGENERATOR=${CMAKE_GENERATOR}
      -DBUILD_TYPE=$<CONFIG> -DC_COMPILER=${CMAKE_C_COMPILER} -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DREADELF=${CMAKE_READELF} -P ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-side-by-side.cmake)
  set_tests_properties(install.side_by_side PROPERTIES LABELS install)
endif()

# examples/, a project of its own, against the installed package: each
# program's tests check what it prints.  (Native builds: the examples are
# plain programs, and a compiler that takes -Wall.)
if(NOT CMAKE_CROSSCOMPILING AND NOT QUV_SANITIZE AND CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
  add_test(
    NAME install.examples
    COMMAND
      ${CMAKE_COMMAND} -DQUV_BINARY_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DLIBDIR=${QUV_INSTALL_LIBDIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/examples -DGENERATOR=${CMAKE_GENERATOR}
      -DBUILD_TYPE=$<CONFIG> -DC_COMPILER=${CMAKE_C_COMPILER} -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
      "-DC_FLAGS=${CMAKE_C_FLAGS}" "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DEXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}" -P
      ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-examples.cmake)
  set_tests_properties(install.examples PROPERTIES LABELS install)
endif()

# The consumers written for CMake 3.18 (cmake-3.18/, which CI runs on
# Debian 11 against the README's install in /usr/local): here against an
# install of this build, and the source tree taken in by a parent that
# sets nothing of quv's.  check.sh reads ELF dynamic sections.  Not with
# a library directory outside the prefix (Fedora's absolute /usr/lib64),
# where a consumer does not look for the prefix's package.
if(QUV_BINARY_FORMAT STREQUAL "ELF"
   AND CMAKE_READELF
   AND NOT CMAKE_CROSSCOMPILING
   AND NOT QUV_SANITIZE
   AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  add_test(
    NAME install.cmake_3_18
    COMMAND
      sh -c "set -e; rm -rf \"$1\"; \"$2\" --install \"$3\" --config \"$4\" --prefix \"$1/prefix\" >/dev/null; WORK_DIR=\"$1/work\" sh \"$5\" \"$6\" \"$1/prefix\""
      sh ${CMAKE_CURRENT_BINARY_DIR}/cmake-3.18 ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} $<CONFIG>
      ${CMAKE_CURRENT_SOURCE_DIR}/install/cmake-3.18/check.sh ${PROJECT_SOURCE_DIR})
  set_tests_properties(
    install.cmake_3_18
    PROPERTIES LABELS install ENVIRONMENT
               "CMAKE=${CMAKE_COMMAND};READELF=${CMAKE_READELF};CMAKE_GENERATOR=${CMAKE_GENERATOR};CC=${CMAKE_C_COMPILER};CXX=${CMAKE_CXX_COMPILER}")
endif()
