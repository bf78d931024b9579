# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit big-endian PowerPC
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(QUV_TRIPLE powerpc-linux-gnu)
set(QUV_QEMU qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
