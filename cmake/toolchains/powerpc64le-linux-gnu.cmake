# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian PowerPC, ELFv2, under qemu-user
set(QUV_TRIPLE powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUV_QEMU qemu-ppc64le)
set(QUV_PACKAGES g++-powerpc64le-linux-gnu qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
