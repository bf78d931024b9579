/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* Shared by the consumer programs: every pair from a grid of boundary and
 * spread values, checked against the RFC 1982 reference. */
#ifndef QUV_CONSUMER_H
#define QUV_CONSUMER_H

#include "rfc1982.h"

/* The static define reaches a static quv's users by itself, and only
 * theirs. */
#if defined(EXPECT_STATIC) && !defined(QUV_STATIC)
#error "users of a static quv must be compiled with QUV_STATIC"
#elif !defined(EXPECT_STATIC) && defined(QUV_STATIC)
#error "users of a shared quv must not be compiled with QUV_STATIC"
#endif

#include <stdint.h>
#include <stdio.h>

typedef int32_t (*relation)(uint32_t, uint32_t);

static inline unsigned check_grid(relation lt, relation gt, relation le, relation ge, relation eq, relation ne)
{
	static const uint32_t points[] = {0x00000000, 0x00000001, 0x3FFFFFFF, 0x40000000, 0x7FFFFFFE,
	                                  0x7FFFFFFF, 0x80000000, 0x80000001, 0xBFFFFFFF, 0xC0000000,
	                                  0xFFFFFFFE, 0xFFFFFFFF, 0x12345678, 0x92345678, 0xDEADBEEF};
	const unsigned n = sizeof points / sizeof points[0];
	unsigned bad = 0;
	for (unsigned i = 0; i < n; ++i) {
		for (unsigned j = 0; j < n; ++j) {
			const uint32_t a = points[i], b = points[j];
			const int32_t got[6] = {lt(a, b), gt(a, b), le(a, b), ge(a, b), eq(a, b), ne(a, b)};
			const unsigned want = rfc1982_mask(a, b);
			for (unsigned k = 0; k < 6; ++k) {
				const int32_t expect = (want >> k) & 1u ? 1 : 0;
				if (got[k] != expect) {
					printf("pair 0x%08lx 0x%08lx: relation %u gave %ld, want %ld\n",
					       (unsigned long)a, (unsigned long)b, k, (long)got[k], (long)expect);
					++bad;
				}
			}
		}
	}
	return bad;
}

#endif
