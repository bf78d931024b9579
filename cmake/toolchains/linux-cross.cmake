# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Common part of the Linux targets' toolchain files: Debian's cross
# compilers (g++-<triple>) and their target libraries under
# /usr/<triple>, with the target's programs run by qemu user-mode
# emulation (qemu-user), so that ctest and test discovery work unchanged.
#
# The including file, one per target (powerpc-linux-gnu.cmake and the
# rest beside this one), sets:
#
#   QUV_TRIPLE              the Debian triple, as in g++-<triple>
#   CMAKE_SYSTEM_PROCESSOR  the processor
#   QUV_QEMU                the qemu-user program that runs it
#   QUV_PACKAGES            the Debian packages of the compiler and qemu
set(CMAKE_SYSTEM_NAME Linux)

if(NOT QUV_TRIPLE)
  message(FATAL_ERROR "linux-cross.cmake is the common part of the Linux targets' toolchain files: "
                      "give CMake one of those, cmake/toolchains/<triple>.cmake")
endif()
find_program(QUV_TARGET_CC ${QUV_TRIPLE}-gcc)
find_program(QUV_TARGET_CXX ${QUV_TRIPLE}-g++)
find_program(QUV_QEMU_PROGRAM ${QUV_QEMU})
if(NOT QUV_TARGET_CC OR NOT QUV_TARGET_CXX OR NOT QUV_QEMU_PROGRAM)
  message(FATAL_ERROR "${QUV_TRIPLE}-g++ or ${QUV_QEMU} not found: install Debian's ${QUV_PACKAGES}")
endif()
set(CMAKE_C_COMPILER ${QUV_TARGET_CC})
set(CMAKE_CXX_COMPILER ${QUV_TARGET_CXX})

set(CMAKE_FIND_ROOT_PATH /usr/${QUV_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${QUV_QEMU_PROGRAM} -L /usr/${QUV_TRIPLE})
