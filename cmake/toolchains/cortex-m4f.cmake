# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Cortex-M4F (armv7e-m, hard float), with picolibc, on an MPS2 AN386
# under qemu-system-arm
set(QUV_TRIPLE arm-none-eabi)
set(CMAKE_SYSTEM_PROCESSOR cortex-m4)
set(QUV_TARGET_FLAGS -mcpu=cortex-m4 -mthumb -mfpu=fpv4-sp-d16 -mfloat-abi=hard --specs=picolibc.specs)
set(QUV_TARGET_LINK_FLAGS --oslib=semihost --crt0=semihost -Wl,--defsym=__flash=0x0 -Wl,--defsym=__flash_size=0x400000
                          -Wl,--defsym=__ram=0x20000000 -Wl,--defsym=__ram_size=0x400000)
set(QUV_PACKAGES gcc-arm-none-eabi picolibc-arm-none-eabi qemu-system-arm)
include(${CMAKE_CURRENT_LIST_DIR}/bare-metal.cmake)
quv_qemu_system(arm mps2-an386)
