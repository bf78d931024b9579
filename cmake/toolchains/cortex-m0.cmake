# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Cortex-M0 (armv6-m, Thumb-1), with picolibc, on a micro:bit (256 KiB of
# flash, 16 KiB of RAM) under qemu-system-arm
set(QUV_TRIPLE arm-none-eabi)
set(CMAKE_SYSTEM_PROCESSOR cortex-m0)
set(QUV_TARGET_FLAGS -mcpu=cortex-m0 -mthumb --specs=picolibc.specs)
set(QUV_TARGET_LINK_FLAGS --oslib=semihost --crt0=semihost -Wl,--defsym=__flash=0x0 -Wl,--defsym=__flash_size=0x40000
                          -Wl,--defsym=__ram=0x20000000 -Wl,--defsym=__ram_size=0x4000)
set(QUV_PACKAGES gcc-arm-none-eabi picolibc-arm-none-eabi qemu-system-arm)
include(${CMAKE_CURRENT_LIST_DIR}/bare-metal.cmake)
quv_qemu_system(arm microbit)
