# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Small programs outside this project, built and run against an install of
# quv (this build's, in the scratch prefix of the fixture quv_prefix, or
# one that a test configures and installs itself, where the install is
# what it varies) through find_package and pkg-config, and against the
# source tree (add_subdirectory).

if(NOT QUV_INSTALL)
  return()
endif()

quv_find_program(QUV_PKG_CONFIG pkg-config pkg-config -DBUILD_TESTING=OFF)
set(quv_consumers ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-consumers.cmake)

# This build's quv, as it is installed.
quv_nested_test(install.consume ${quv_consumers} PREFIX)

# A shared build also builds a static quv from the same sources, so that
# every run shows what static linking gives a user.
get_target_property(quv_type quv TYPE)
if(quv_type STREQUAL "SHARED_LIBRARY")
  quv_nested_test(install.static ${quv_consumers} -DBUILD=static)
endif()

if(quv_type STREQUAL "SHARED_LIBRARY" AND NOT CMAKE_CROSSCOMPILING)
  # Install directories given as absolute paths outside the prefix.
  quv_nested_test(install.outside_prefix ${quv_consumers} -DBUILD=outside_prefix)
  # Installed to /usr, quv.pc gives -lquv alone: pkg-config drops the
  # system's own directories from what it prints.
  add_test(NAME install.system_pkgconfig
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/system_pc.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                   ${CMAKE_CURRENT_BINARY_DIR}/system-pc ${QUV_PKG_CONFIG} ${QUV_INSTALL_LIBDIR})
  set_tests_properties(install.system_pkgconfig PROPERTIES LABELS install)
endif()

# The shared and a static quv installed into one prefix, in each order.
# (A sanitized library's users would need the sanitizer's runtime.)
if(quv_type STREQUAL "SHARED_LIBRARY" AND NOT CMAKE_CROSSCOMPILING AND NOT QUV_SANITIZE)
  quv_nested_test(install.side_by_side ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-side-by-side.cmake)
endif()

# examples/, a project of its own, against the installed package: each
# program's tests check what it prints.  (Native builds: the examples are
# plain programs, and a compiler that takes -Wall.)
if(NOT CMAKE_CROSSCOMPILING AND NOT QUV_SANITIZE AND CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
  quv_nested_test(install.examples ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-examples.cmake PREFIX)
endif()

# docs/migrating.md's lines for a client that swaps its own macros for
# quv: its CMake project through pkg-config, the half-way test through
# its macros, the git grep for negations; against the install.  (Native
# builds, as the examples; a library directory inside the prefix, where
# the page's CMAKE_PREFIX_PATH finds it.)
if(NOT CMAKE_CROSSCOMPILING
   AND NOT QUV_SANITIZE
   AND CMAKE_C_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  quv_find_program(QUV_GIT git git -DBUILD_TESTING=OFF)
  quv_find_program(QUV_MAKE make make -DBUILD_TESTING=OFF)
  quv_nested_test(install.migrating ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-migrating.cmake PREFIX)
endif()

# A static quv built with interprocedural optimisation, installed, links
# into a C program by clang and by gcc without its linker plugin, with
# and without LTO at the link.  (GCC builds: the fat objects are GCC's.)
if(NOT CMAKE_CROSSCOMPILING
   AND NOT QUV_SANITIZE
   AND QUV_BINARY_FORMAT STREQUAL "ELF"
   AND CMAKE_C_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  quv_find_program(QUV_CLANG clang clang -DBUILD_TESTING=OFF)
  quv_nested_test(install.static_lto ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-static-lto.cmake
                  -DCLANG=${QUV_CLANG})
endif()

# The consumers written for CMake 3.18 (cmake-3.18/, which CI runs on
# Debian 11 against the README's install in /usr/local): here against an
# install of this build, and the source tree taken in by a parent that
# sets nothing of quv's.  check.sh reads ELF dynamic sections, and is
# told the library directory, as the consumers are.  Not with a library
# directory outside the prefix (a Nix output of its own), where the
# scratch prefix does not hold the package.
if(QUV_BINARY_FORMAT STREQUAL "ELF"
   AND CMAKE_READELF
   AND NOT CMAKE_CROSSCOMPILING
   AND NOT QUV_SANITIZE
   AND NOT IS_ABSOLUTE "${QUV_INSTALL_LIBDIR}")
  add_test(NAME install.cmake_3_18 COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install/cmake-3.18/check.sh
                                           ${PROJECT_SOURCE_DIR} ${QUV_PREFIX} ${QUV_INSTALL_LIBDIR})
  set_tests_properties(
    install.cmake_3_18
    PROPERTIES LABELS install ENVIRONMENT
               "WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/install/cmake_3_18;CMAKE=${CMAKE_COMMAND};READELF=${CMAKE_READELF};CMAKE_GENERATOR=${CMAKE_GENERATOR};CC=${CMAKE_C_COMPILER};CXX=${CMAKE_CXX_COMPILER}")
  quv_prefix_fixture(install.cmake_3_18)
endif()

# An MSVC-ABI program against the installed quv.lib: the conformance
# program, built by clang-cl in MSVC mode and linked by lld-link with no
# MinGW runtime at all (cmake/toolchains/clang-cl.cmake), against
# kernel32 alone, and run under wine.  Not Microsoft's own cl.exe and
# link.exe, which do not run here.
if(WIN32 AND QUV_MSVC_CALLER AND QUV_MSVC_IMPORT_LIB)
  # clang-cl and lld-link of the LLVM of the clang installed: Debian gives
  # clang-cl no unversioned name.
  include(${PROJECT_SOURCE_DIR}/cmake/QuvLLVM.cmake)
  quv_llvm_program(QUV_CLANG_CL clang-cl)
  quv_llvm_program(QUV_LLD_LINK lld-link)
  if(NOT QUV_CLANG_CL)
    quv_missing(clang-cl clang-tools -DQUV_MSVC_CALLER=OFF)
  endif()
  if(NOT QUV_LLD_LINK)
    quv_missing(lld-link lld -DQUV_MSVC_CALLER=OFF)
  endif()
  find_library(QUV_KERNEL32 kernel32)
  if(NOT QUV_KERNEL32)
    message(FATAL_ERROR "no kernel32 import library for ${CMAKE_SYSTEM_PROCESSOR} Windows")
  endif()
  # MinGW's import objects carry no safe-SEH table, which lld-link asks
  # of every object on x86 unless told not to.
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(quv_msvc_target x86_64-pc-windows-msvc)
    set(quv_safeseh "")
  else()
    set(quv_msvc_target i686-pc-windows-msvc)
    set(quv_safeseh /safeseh:no)
  endif()
  quv_nested_test(
    install.msvc ${quv_conformance_script} PREFIX -DTOOLCHAIN=${PROJECT_SOURCE_DIR}/cmake/toolchains/clang-cl.cmake
    -DMAIN=win32 -DEXIT_STATUS=ON -DTIMEOUT=120
    "-DEXTRA=-DQUV_MSVC_TARGET=${quv_msvc_target}|-DCMAKE_EXE_LINKER_FLAGS=/NODEFAULTLIB /entry:start /subsystem:console ${quv_safeseh} ${QUV_KERNEL32}|-DCMAKE_PROJECT_INCLUDE=${CMAKE_CURRENT_SOURCE_DIR}/install/msvc-import-library.cmake")
endif()
