/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * The six library results for one pair, packed with the same bits as
 * rfc1982_mask().  A result that is neither 0 nor 1 sets VERDICT_BAD, a
 * bit the reference never sets, so it can never pass for a right answer.
 *
 * Usable from C99 and C++ alike: the C test translation unit and the C++
 * tests include the same code and must agree.  The six must be declared
 * before: by quv/serial.h, or by a caller's own declarations (the C
 * consumer's), which this header leaves alone.
 */
#ifndef QUV_TESTS_VERDICT_H
#define QUV_TESTS_VERDICT_H

#include "rfc1982.h"

#define VERDICT_BAD 0x100u

static inline unsigned verdict_bit(int32_t result, unsigned bit)
{
	if (result == 0)
		return 0u;
	if (result == 1)
		return bit;
	return VERDICT_BAD;
}

static inline unsigned verdict(uint32_t a, uint32_t b)
{
	return verdict_bit(quv_serial_lt(a, b), RFC1982_LT) | verdict_bit(quv_serial_gt(a, b), RFC1982_GT) |
	       verdict_bit(quv_serial_le(a, b), RFC1982_LE) | verdict_bit(quv_serial_ge(a, b), RFC1982_GE) |
	       verdict_bit(quv_serial_eq(a, b), RFC1982_EQ) | verdict_bit(quv_serial_ne(a, b), RFC1982_NE);
}

#endif
