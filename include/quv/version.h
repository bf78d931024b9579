/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * quv/version.h - the version of quv that a program is compiled against
 *
 * Included by quv/serial.h.  These are macros only, fixed when the
 * program is compiled; the library exports no version function.  This
 * file is where the version is written: the build reads it from here.
 *
 *     QUV_VERSION_MAJOR    the major version: a new one breaks the ABI
 *     QUV_VERSION_MINOR    the minor version: a new one only adds to it
 *     QUV_VERSION_PATCH    the patch level
 *     QUV_VERSION_NUMBER   (MAJOR * 100 + MINOR) * 100 + PATCH, so 10200
 *                          for 1.2.0, for comparisons in #if
 *     QUV_VERSION_STRING   "MAJOR.MINOR.PATCH", as in "1.2.0"
 */
#ifndef QUV_VERSION_H
#define QUV_VERSION_H

#define QUV_VERSION_MAJOR 1
#define QUV_VERSION_MINOR 5
#define QUV_VERSION_PATCH 1

#define QUV_VERSION_NUMBER ((QUV_VERSION_MAJOR * 100 + QUV_VERSION_MINOR) * 100 + QUV_VERSION_PATCH)

/* Two levels, so that the numbers, not the names, are made strings. */
#define QUV_VERSION_QUOTE(text) #text
/* The parts are pasted into one token sequence: no parentheses. */
#define QUV_VERSION_EXPAND(major, minor, patch) QUV_VERSION_QUOTE(major.minor.patch) /* NOLINT */
#define QUV_VERSION_STRING QUV_VERSION_EXPAND(QUV_VERSION_MAJOR, QUV_VERSION_MINOR, QUV_VERSION_PATCH)

#endif /* QUV_VERSION_H */
