# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Common part of the Windows toolchain files: Debian's MinGW-w64 cross
# compilers (the posix thread model, so that std::thread works), and wine
# to run the programs, with a prefix of its own in the build tree.
#
# The including file (x86_64-w64-mingw32.cmake, i686-w64-mingw32.cmake)
# sets QUV_TRIPLE and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)

# Debian's package of the posix compilers: g++-mingw-w64-x86-64-posix for
# x86_64-w64-mingw32.
string(REGEX REPLACE "-w64-mingw32$" "" quv_mingw_processor "${QUV_TRIPLE}")
string(REPLACE "_" "-" quv_mingw_processor "${quv_mingw_processor}")
set(QUV_PACKAGES g++-mingw-w64-${quv_mingw_processor}-posix)
set(QUV_GCC_SUFFIX -posix)
set(QUV_FIND_ROOT /usr/${QUV_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/gcc-cross.cmake)
set(CMAKE_RC_COMPILER ${QUV_TRIPLE}-windres)

# MinGW's own runtime (libgcc, libstdc++, winpthreads) is linked into each
# program and DLL rather than shipped beside it as more DLLs: the programs
# then run from wherever they are built, and the DLL needs nothing but
# Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

find_program(QUV_WINE_PROGRAM wine)
if(NOT QUV_WINE_PROGRAM)
  message(FATAL_ERROR "wine not found: install Debian's wine and wine64 (and wine32:i386 for 32-bit programs) "
                      "to run ${QUV_TRIPLE} programs")
endif()
# Each build tree has its own wine prefix: one made by another wine (a
# 64-bit-only one, before wine32 was installed) may not start at all.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
