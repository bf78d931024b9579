# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The smallest CMake project that builds app.c, the README's C program:
# the start of the CMakeLists.txt into which tests/docs/doc-blocks.sh,
# .ci/newcomer and install.migrating put a page's CMake lines that take
# quv in, after these.
cmake_minimum_required(VERSION 3.18)
project(app C)
add_executable(app app.c)
