# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Microcontrollers with no operating system (CMAKE_SYSTEM_NAME Generic),
# for the presets in cmake/presets/embedded.json, which set:
#
#   QUV_TRIPLE             the toolchain's prefix: arm-none-eabi,
#                          riscv64-unknown-elf, avr
#   QUV_SYSTEM_PROCESSOR   CMAKE_SYSTEM_PROCESSOR
#   QUV_TARGET_FLAGS       the core's compiler flags (and the C library's)
#   QUV_TARGET_LINK_FLAGS  how a program is linked: the board's memory,
#                          semihosting
#   QUV_PACKAGES           the Debian packages of the toolchain and the C
#                          library
#   QUV_EMULATOR           the emulator's command line, the program last
#   QUV_EMULATOR_PACKAGE   the Debian package of the emulator
#
# The library itself needs none of this beyond the compiler: a toolchain
# file of one's own with CMAKE_SYSTEM_NAME Generic and the compilers is
# enough for it (docs/platforms.md).

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR ${QUV_SYSTEM_PROCESSOR})
# try_compile projects see the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUV_TRIPLE QUV_SYSTEM_PROCESSOR QUV_TARGET_FLAGS
     QUV_TARGET_LINK_FLAGS QUV_PACKAGES QUV_EMULATOR QUV_EMULATOR_PACKAGE)
# Checks compile a library: a program would need the board's start-up.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

if(NOT QUV_TRIPLE)
  message(FATAL_ERROR "bare-metal.cmake needs QUV_TRIPLE: use one of the presets in cmake/presets/embedded.json")
endif()
find_program(QUV_TARGET_CC ${QUV_TRIPLE}-gcc)
find_program(QUV_TARGET_CXX ${QUV_TRIPLE}-g++)
if(NOT QUV_TARGET_CC OR NOT QUV_TARGET_CXX)
  message(FATAL_ERROR "${QUV_TRIPLE}-gcc or ${QUV_TRIPLE}-g++ not found: install Debian's ${QUV_PACKAGES}")
endif()
set(CMAKE_C_COMPILER ${QUV_TARGET_CC})
set(CMAKE_CXX_COMPILER ${QUV_TARGET_CXX})

list(JOIN QUV_TARGET_FLAGS " " quv_flags)
list(JOIN QUV_TARGET_LINK_FLAGS " " quv_link_flags)
set(CMAKE_C_FLAGS_INIT "${quv_flags}")
set(CMAKE_CXX_FLAGS_INIT "${quv_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${quv_link_flags}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(QUV_EMULATOR)
  list(GET QUV_EMULATOR 0 quv_emulator_name)
  find_program(QUV_EMULATOR_PROGRAM ${quv_emulator_name})
  if(NOT QUV_EMULATOR_PROGRAM)
    message(FATAL_ERROR "${quv_emulator_name} not found: install Debian's ${QUV_EMULATOR_PACKAGE} "
                        "to run ${QUV_TRIPLE} programs")
  endif()
  list(SUBLIST QUV_EMULATOR 1 -1 quv_emulator_args)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUV_EMULATOR_PROGRAM} ${quv_emulator_args})
endif()
