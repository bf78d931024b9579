# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The tools of one LLVM, the one that the clang on the PATH belongs to.
# Debian's unversioned packages (clang, lld, llvm, clang-tools) give some
# of LLVM's programs no unversioned name: clang-cl, ld64.lld and
# llvm-otool, for one, are only /usr/lib/llvm-<major>/bin/<name> or
# <name>-<major>.  So no file of quv names LLVM's version: it is read off
# the clang that is installed.
#
#   quv_llvm_program(<var> <program>)
#
# finds <program> in the folder of the clang binary itself (where
# /usr/bin/clang leads), then in /usr/lib/llvm-<major>/bin, as <program>
# or <program>-<major>, with <major> that of `clang -dumpversion`, then on
# the PATH.  QUV_LLVM_CLANG is that clang's path (another clang's path
# there picks another LLVM); <var> is a cache entry, as find_program
# makes it, and <var>-NOTFOUND when there is none: the caller says what
# to install.
# Toolchain files use it too, so it works in try_compile projects, which
# are handed the same clang.

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUV_LLVM_CLANG)

function(quv_llvm_program var program)
  find_program(QUV_LLVM_CLANG clang NO_CMAKE_FIND_ROOT_PATH)
  set(hints "")
  set(names ${program})
  if(QUV_LLVM_CLANG)
    # (file(REAL_PATH) came in CMake 3.19: the library is built from 3.18.)
    get_filename_component(clang ${QUV_LLVM_CLANG} REALPATH)
    get_filename_component(bindir ${clang} DIRECTORY)
    list(APPEND hints ${bindir})
    execute_process(
      COMMAND ${QUV_LLVM_CLANG} -dumpversion
      OUTPUT_VARIABLE version
      RESULT_VARIABLE status
      ERROR_QUIET)
    if(status EQUAL 0 AND version MATCHES "^([0-9]+)")
      list(APPEND hints /usr/lib/llvm-${CMAKE_MATCH_1}/bin)
      list(APPEND names ${program}-${CMAKE_MATCH_1})
    endif()
  endif()
  find_program(${var} NAMES ${names} HINTS ${hints} NO_CMAKE_FIND_ROOT_PATH)
endfunction()
