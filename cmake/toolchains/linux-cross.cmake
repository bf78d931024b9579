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

set(QUV_GCC_SUFFIX "")
set(QUV_FIND_ROOT /usr/${QUV_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/gcc-cross.cmake)

find_program(QUV_QEMU_PROGRAM ${QUV_QEMU})
if(NOT QUV_QEMU_PROGRAM)
  message(FATAL_ERROR "${QUV_QEMU} not found: install Debian's ${quv_packages} to run ${QUV_TRIPLE} programs")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUV_QEMU_PROGRAM} -L /usr/${QUV_TRIPLE})
