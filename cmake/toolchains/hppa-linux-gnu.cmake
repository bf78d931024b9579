# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit big-endian PA-RISC
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(QUV_TRIPLE hppa-linux-gnu)
set(QUV_QEMU qemu-hppa)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
