# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit big-endian PowerPC (ELFv1)
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(QUV_TRIPLE powerpc64-linux-gnu)
set(QUV_QEMU qemu-ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
