# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian RISC-V
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(QUV_TRIPLE riscv64-linux-gnu)
set(QUV_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
