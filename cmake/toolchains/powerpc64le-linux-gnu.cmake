# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian PowerPC, ELFv2
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUV_TRIPLE powerpc64le-linux-gnu)
set(QUV_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
