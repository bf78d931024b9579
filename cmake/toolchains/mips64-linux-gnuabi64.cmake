# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit big-endian MIPS, n64
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(QUV_TRIPLE mips64-linux-gnuabi64)
set(QUV_QEMU qemu-mips64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
