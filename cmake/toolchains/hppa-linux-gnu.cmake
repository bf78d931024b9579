# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit big-endian PA-RISC, under qemu-user
set(QUV_TRIPLE hppa-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(QUV_QEMU qemu-hppa)
set(QUV_PACKAGES g++-hppa-linux-gnu qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
