# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian MIPS, n64, under qemu-user
set(QUV_TRIPLE mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(QUV_QEMU qemu-mips64el)
set(QUV_PACKAGES g++-mips64el-linux-gnuabi64 qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
