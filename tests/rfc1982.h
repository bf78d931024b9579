/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * Reference relations written straight from RFC 1982, section 3.2, for
 * SERIAL_BITS = 32, in 64-bit arithmetic so that nothing wraps:
 *
 *   i1 < i2  iff  (i1 < i2 and i2 - i1 < 2^31) or
 *                 (i1 > i2 and i1 - i2 > 2^31)
 *
 * The RFC leaves i1 and i2 exactly 2^31 apart undefined; this library
 * defines such a pair as neither earlier nor later, which the definition
 * above already yields, since neither strict inequality holds.
 *
 * Usable from C99 and C++ alike, so that tests and consumers share it.
 */
#ifndef QUV_TESTS_RFC1982_H
#define QUV_TESTS_RFC1982_H

#include <stdint.h>

static inline int rfc1982_lt(uint32_t a, uint32_t b)
{
	const int64_t i1 = (int64_t)a;
	const int64_t i2 = (int64_t)b;
	const int64_t half = (int64_t)1 << 31;
	return (i1 < i2 && i2 - i1 < half) || (i1 > i2 && i1 - i2 > half);
}

static inline int rfc1982_gt(uint32_t a, uint32_t b)
{
	const int64_t i1 = (int64_t)a;
	const int64_t i2 = (int64_t)b;
	const int64_t half = (int64_t)1 << 31;
	return (i1 < i2 && i2 - i1 > half) || (i1 > i2 && i1 - i2 < half);
}

/* Results of the six relations packed as one bit each, so that a whole
 * verdict compares at once: lt, gt, le, ge, eq, ne from bit 0 up. */
#define RFC1982_LT 0x01u
#define RFC1982_GT 0x02u
#define RFC1982_LE 0x04u
#define RFC1982_GE 0x08u
#define RFC1982_EQ 0x10u
#define RFC1982_NE 0x20u

static inline unsigned rfc1982_mask(uint32_t a, uint32_t b)
{
	const int eq = a == b;
	const int lt = rfc1982_lt(a, b);
	const int gt = rfc1982_gt(a, b);
	return (lt ? RFC1982_LT : 0u) | (gt ? RFC1982_GT : 0u) | (eq || lt ? RFC1982_LE : 0u) |
	       (eq || gt ? RFC1982_GE : 0u) | (eq ? RFC1982_EQ : 0u) | (eq ? 0u : RFC1982_NE);
}

#endif
