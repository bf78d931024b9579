# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian ARM
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUV_TRIPLE aarch64-linux-gnu)
set(QUV_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
