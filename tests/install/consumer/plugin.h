/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* A library of a quv user, built with hidden visibility, that exports
 * one function of its own and uses quv inside.  Linked with a static
 * quv, it must not hand the six on to its own users. */
#ifndef QUV_CONSUMER_PLUGIN_H
#define QUV_CONSUMER_PLUGIN_H

#if defined(_WIN32)
#if defined(PLUGIN_BUILDING)
#define PLUGIN_API __declspec(dllexport)
#else
#define PLUGIN_API __declspec(dllimport)
#endif
#else
#define PLUGIN_API __attribute__((visibility("default")))
#endif

/* Runs the checker inside the library, which reports on standard
 * output, and returns the number of mismatches: 0 when every pair agrees. */
PLUGIN_API unsigned plugin_check(void);

#endif
