# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian ARM, hard-float EABI, under qemu-user
set(QUV_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(QUV_QEMU qemu-arm)
set(QUV_PACKAGES g++-arm-linux-gnueabihf qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
