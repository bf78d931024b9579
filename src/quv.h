/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * quv.h - the header named for the library, as the Arduino IDE, the
 * Arduino CLI and PlatformIO find a library: #include <quv.h> gives the
 * six comparisons of quv/serial.h, and #include <quv/serial.h> works
 * after it.  Builds with CMake, pkg-config or a package include
 * <quv/serial.h> alone; this file is not installed.
 */
#ifndef QUV_H
#define QUV_H

#include "quv/serial.h"

#endif /* QUV_H */
