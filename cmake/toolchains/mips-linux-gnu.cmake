# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit big-endian MIPS (o32)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(QUV_TRIPLE mips-linux-gnu)
set(QUV_QEMU qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
