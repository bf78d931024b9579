# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit big-endian IBM Z
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUV_TRIPLE s390x-linux-gnu)
set(QUV_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
