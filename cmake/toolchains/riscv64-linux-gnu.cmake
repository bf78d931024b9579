# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian RISC-V, under qemu-user
set(QUV_TRIPLE riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(QUV_QEMU qemu-riscv64)
set(QUV_PACKAGES g++-riscv64-linux-gnu qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
