# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Common part of the microcontrollers' toolchain files (CMAKE_SYSTEM_NAME
# Generic: no operating system).  The including file, one per target
# (cortex-m0.cmake and the rest beside this one), sets:
#
#   QUV_TRIPLE              the toolchain's prefix: arm-none-eabi,
#                           riscv64-unknown-elf, avr
#   CMAKE_SYSTEM_PROCESSOR  the core
#   QUV_TARGET_FLAGS        the core's compiler flags (and the C library's)
#   QUV_TARGET_LINK_FLAGS   how a program is linked: the board's memory,
#                           semihosting
#   QUV_PACKAGES            the Debian packages of the toolchain, the C
#                           library and the emulator
#
# and then, after including this file, names the emulator that runs its
# programs with quv_qemu_system() or quv_simavr().
#
# The library itself needs none of this beyond the compiler: a toolchain
# file of one's own with CMAKE_SYSTEM_NAME Generic and the compilers is
# enough for it (docs/platforms.md).
set(CMAKE_SYSTEM_NAME Generic)
# Checks compile a library: a program would need the board's start-up.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The compilers know where their C library is.
set(QUV_GCC_SUFFIX "")
set(QUV_FIND_ROOT "")
include(${CMAKE_CURRENT_LIST_DIR}/gcc-cross.cmake)

list(JOIN QUV_TARGET_FLAGS " " quv_flags)
list(JOIN QUV_TARGET_LINK_FLAGS " " quv_link_flags)
set(CMAKE_C_FLAGS_INIT "${quv_flags}")
set(CMAKE_CXX_FLAGS_INIT "${quv_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${quv_link_flags}")

# quv_emulator(<program> <argument>...): programs run as <program>
# <argument>... <the program>.
function(quv_emulator program)
  find_program(QUV_EMULATOR_PROGRAM ${program})
  if(NOT QUV_EMULATOR_PROGRAM)
    message(FATAL_ERROR "${program} not found: install Debian's ${quv_packages} to run ${QUV_TRIPLE} programs")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${QUV_EMULATOR_PROGRAM} ${ARGN}
      PARENT_SCOPE)
endfunction()

# quv_qemu_system(<system> <machine> [<option>...]): the board <machine>
# of qemu-system-<system>, with the program as its kernel, which prints
# and exits through semihosting (picolibc's --oslib=semihost).
macro(quv_qemu_system system machine)
  quv_emulator(qemu-system-${system} -M ${machine} ${ARGN} -nographic -monitor none -semihosting-config
               enable=on,target=native -kernel)
endmacro()

# quv_simavr(<mcu> <frequency in Hz>): simavr's <mcu>; the program prints
# on USART0, which simavr shows, and has no exit status.
macro(quv_simavr mcu frequency)
  quv_emulator(simavr -m ${mcu} -f ${frequency})
endmacro()
