# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 32-bit big-endian PowerPC, under qemu-user
set(QUV_TRIPLE powerpc-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(QUV_QEMU qemu-ppc)
set(QUV_PACKAGES g++-powerpc-linux-gnu qemu-user)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
