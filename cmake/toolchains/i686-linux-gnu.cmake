# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian x86, under qemu-user
set(QUV_TRIPLE i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUV_QEMU qemu-i386)
set(QUV_PACKAGES g++-i686-linux-gnu qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
