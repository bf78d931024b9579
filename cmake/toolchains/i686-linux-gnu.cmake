# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian x86
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUV_TRIPLE i686-linux-gnu)
set(QUV_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

# qemu-i386 hangs as soon as a guest program starts a thread: sweep on one.
set(QUV_SWEEP_THREADS
    1
    CACHE STRING "Threads for the sweep (empty: one per hardware thread)")
