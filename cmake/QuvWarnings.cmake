# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The warnings that a GNU-style driver (gcc, clang) compiles quv's code
# with, and the programs that its tests build: the one list.
# cmake/QuvTargetOptions.cmake gives it to quv's own targets (cl and
# clang-cl get /W4 instead); the projects and scripts under tests/ and
# the examples' check include this file.
set(QUV_WARNINGS -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
