# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Linux targets: Debian's cross compilers (g++-<triple>) and their target
# libraries under /usr/<triple>, with the target's programs run by qemu
# user-mode emulation (qemu-user), so that ctest and test discovery work
# unchanged.  The presets of cmake/presets/linux-cross.json set:
#
#   QUV_TRIPLE            the Debian triple, as in g++-<triple>
#   QUV_SYSTEM_PROCESSOR  CMAKE_SYSTEM_PROCESSOR
#   QUV_QEMU              the qemu-user program that runs it

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUV_SYSTEM_PROCESSOR})
# try_compile projects see the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUV_TRIPLE QUV_SYSTEM_PROCESSOR QUV_QEMU)

if(NOT QUV_TRIPLE OR NOT QUV_QEMU)
  message(FATAL_ERROR "linux-cross.cmake needs QUV_TRIPLE and QUV_QEMU: use one of the presets in "
                      "cmake/presets/linux-cross.json")
endif()
find_program(QUV_TARGET_CC ${QUV_TRIPLE}-gcc)
find_program(QUV_TARGET_CXX ${QUV_TRIPLE}-g++)
if(NOT QUV_TARGET_CC OR NOT QUV_TARGET_CXX)
  message(FATAL_ERROR "${QUV_TRIPLE}-g++ not found: install Debian's g++-${QUV_TRIPLE} "
                      "(the targets that quv knows are the presets of cmake/presets/linux-cross.json)")
endif()
set(CMAKE_C_COMPILER ${QUV_TARGET_CC})
set(CMAKE_CXX_COMPILER ${QUV_TARGET_CXX})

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
