# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Common part of the toolchain files of Debian's GCC cross compilers:
# linux-cross.cmake, mingw-w64.cmake and bare-metal.cmake include it,
# after they set:
#
#   QUV_TRIPLE      the compilers' prefix, as in <triple>-gcc
#   QUV_GCC_SUFFIX  what follows gcc and g++ in their names (-posix for
#                   MinGW-w64's posix thread model), or nothing
#   QUV_PACKAGES    the Debian packages of the toolchain (and of its
#                   emulator), which configure names when a compiler is
#                   missing
#   QUV_FIND_ROOT   the target's own libraries and headers (/usr/<triple>),
#                   or nothing, where the compiler knows its own
#
# It stops when QUV_TRIPLE is not set (CMake was given a common part as
# its toolchain file); finds the compilers, or stops, naming the packages
# (quv_packages is their list as a line, for the including file's own
# messages too); and has CMake look for the target's libraries, headers
# and packages in the target's root alone, and for programs on the
# machine's.
if(NOT QUV_TRIPLE)
  message(FATAL_ERROR "${CMAKE_TOOLCHAIN_FILE} is the common part of the toolchain files beside it: "
                      "give CMake the file of a target, which sets QUV_TRIPLE and includes it "
                      "(cmake/toolchains/powerpc-linux-gnu.cmake, cortex-m0.cmake, x86_64-w64-mingw32.cmake, ...)")
endif()
find_program(QUV_TARGET_CC ${QUV_TRIPLE}-gcc${QUV_GCC_SUFFIX})
find_program(QUV_TARGET_CXX ${QUV_TRIPLE}-g++${QUV_GCC_SUFFIX})
list(JOIN QUV_PACKAGES " " quv_packages)
if(NOT QUV_TARGET_CC OR NOT QUV_TARGET_CXX)
  message(FATAL_ERROR "${QUV_TRIPLE}-gcc${QUV_GCC_SUFFIX} or ${QUV_TRIPLE}-g++${QUV_GCC_SUFFIX} not found: "
                      "install Debian's ${quv_packages}")
endif()
set(CMAKE_C_COMPILER ${QUV_TARGET_CC})
set(CMAKE_CXX_COMPILER ${QUV_TARGET_CXX})

if(QUV_FIND_ROOT)
  set(CMAKE_FIND_ROOT_PATH ${QUV_FIND_ROOT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
