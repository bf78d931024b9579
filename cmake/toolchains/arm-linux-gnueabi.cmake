# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian ARM, soft-float EABI
set(CMAKE_SYSTEM_PROCESSOR arm)
set(QUV_TRIPLE arm-linux-gnueabi)
set(QUV_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
