# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# A user's own toolchain file for 64-bit Windows with Debian's
# MinGW-w64 (mingw-w64), written as the CMake manual's cross-compiling
# guide writes one: the system, the compilers, and the root where the
# target's libraries and headers are found.  Nothing of quv's.
# check.sh --windows-dll builds the library with it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
