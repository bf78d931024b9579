# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# RV32IMAC (ilp32), with picolibc, on the virt board under
# qemu-system-riscv32, with no firmware before the program
set(QUV_TRIPLE riscv64-unknown-elf)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(QUV_TARGET_FLAGS -march=rv32imac -mabi=ilp32 -mcmodel=medany --specs=picolibc.specs)
set(QUV_TARGET_LINK_FLAGS
    --oslib=semihost --crt0=semihost -Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=0x200000
    -Wl,--defsym=__ram=0x80200000 -Wl,--defsym=__ram_size=0x200000)
# qemu-system-riscv32 is the name that the emulator's package provides on
# every Debian release, and apt installs that package by it: it is
# qemu-system-misc on Debian 12, and qemu-system-riscv from Debian 13 on,
# whose qemu-system-misc no longer holds it after 13.
set(QUV_PACKAGES gcc-riscv64-unknown-elf picolibc-riscv64-unknown-elf qemu-system-riscv32)
include(${CMAKE_CURRENT_LIST_DIR}/bare-metal.cmake)
quv_qemu_system(riscv32 virt -bios none)
