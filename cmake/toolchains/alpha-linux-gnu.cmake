# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian Alpha, under qemu-user
set(QUV_TRIPLE alpha-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(QUV_QEMU qemu-alpha)
set(QUV_PACKAGES g++-alpha-linux-gnu qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
