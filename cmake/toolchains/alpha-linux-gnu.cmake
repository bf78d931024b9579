# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian Alpha
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(QUV_TRIPLE alpha-linux-gnu)
set(QUV_QEMU qemu-alpha)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
