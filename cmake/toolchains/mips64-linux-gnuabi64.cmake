# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit big-endian MIPS, n64, under qemu-user
set(QUV_TRIPLE mips64-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(QUV_QEMU qemu-mips64)
set(QUV_PACKAGES g++-mips64-linux-gnuabi64 qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
