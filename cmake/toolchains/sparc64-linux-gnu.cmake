# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit big-endian SPARC V9
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(QUV_TRIPLE sparc64-linux-gnu)
set(QUV_QEMU qemu-sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
