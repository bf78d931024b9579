/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* Shared by the consumer programs, each of which includes it once, after
 * the six are declared: the checker of tests/conformance/checker.h in
 * the program's own language, with the RFC 1982 reference inline, written
 * to standard output and judged by tests/conformance/judge.cmake. */
#ifndef QUV_CONSUMER_H
#define QUV_CONSUMER_H

/* The static define reaches a static quv's users by itself, and only
 * theirs. */
#if defined(EXPECT_STATIC) && !defined(QUV_STATIC)
#error "users of a static quv must be compiled with QUV_STATIC"
#elif !defined(EXPECT_STATIC) && defined(QUV_STATIC)
#error "users of a shared quv must not be compiled with QUV_STATIC"
#endif

#include "conformance/checker.h"
#include "rfc1982.h"

#include <stdio.h>

void conformance_say(const char *text)
{
	fputs(text, stdout);
}

/* The number of mismatches: 0 when every pair agrees. */
static inline uint32_t consumer_check(void)
{
	return conformance_check(&rfc1982_mask);
}

#endif
