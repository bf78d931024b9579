# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Common part of the cross toolchain files: Debian's cross compilers
# (g++-<triple>) and their target libraries under /usr/<triple>, with the
# target's programs run by qemu user-mode emulation (qemu-user), so that
# ctest and test discovery work unchanged.
#
# The including file sets QUV_TRIPLE, QUV_QEMU and CMAKE_SYSTEM_PROCESSOR.

set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${QUV_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QUV_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${QUV_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QUV_QEMU_PROGRAM ${QUV_QEMU})
if(NOT QUV_QEMU_PROGRAM)
  message(FATAL_ERROR "${QUV_QEMU} not found: install Debian's qemu-user to run ${QUV_TRIPLE} programs")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUV_QEMU_PROGRAM} -L /usr/${QUV_TRIPLE})
