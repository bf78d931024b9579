# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit Windows
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUV_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
