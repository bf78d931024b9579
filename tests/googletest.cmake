# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# GoogleTest: the installed package when it fits the target, otherwise
# built here from the sources (Debian's googletest package), as for
# cross builds.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
endif()

function(quv_build_googletest)
  if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
    # WASI has no threads, and no dup() with which GoogleTest would
    # capture a test's output; clang has no exceptions for it.  Its
    # <signal.h>, which GoogleTest includes, is wasi-libc's emulation,
    # which newer wasi-libc (Debian 13's) gives only when asked for.
    set(gtest_disable_pthreads ON)
    add_compile_definitions(GTEST_HAS_STREAM_REDIRECTION=0 GTEST_HAS_EXCEPTIONS=0 _WASI_EMULATED_SIGNAL)
  endif()
  set(BUILD_SHARED_LIBS OFF)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${QUV_GTEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
    # After GoogleTest's own -fexceptions.
    target_compile_options(gtest PRIVATE -fno-exceptions)
    target_compile_options(gtest_main PRIVATE -fno-exceptions)
    set_property(TARGET gtest APPEND PROPERTY INTERFACE_LINK_LIBRARIES wasi-emulated-signal)
    # GoogleTest's main(int, char **) is __main_argc_argv on WebAssembly,
    # which wasi-libc's __main_void calls.  From Debian 13's wasi-libc
    # on, that reference is weak, and a weak reference takes no member
    # out of an archive: libgtest_main.a's main was left out, and the
    # program trapped in its place ("RuntimeError: unreachable", first
    # in the tests' discovery).  Asking for the symbol takes it in, on
    # every wasi-libc.
    target_link_options(gtest_main INTERFACE -Wl,--undefined=__main_argc_argv)
  endif()
endfunction()

if(NOT TARGET GTest::gtest_main)
  if(EXISTS "${QUV_GTEST_SOURCE_DIR}/CMakeLists.txt")
    quv_build_googletest()
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    # Reported with the missing programs; QUV_GTEST_SOURCE_DIR may name
    # other sources.
    quv_missing("GoogleTest (or its sources in QUV_GTEST_SOURCE_DIR)" googletest -DBUILD_TESTING=OFF)
  endif()
endif()
