/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * CBMC's harness for src/serial.cpp: a and b are any two 32-bit values,
 * left free, so that every property below is proved for all 2^64 pairs
 * (CBMC reasons about them symbolically; nothing is sampled, and nothing
 * is assumed of a or b).  Each __CPROVER_assert is one property, which
 * CBMC reports by its description.
 */
#include "quv/serial.h"
#include "rfc1982.h"

#include <stdint.h>

/* CBMC takes what a nondet_ function returns as any value. */
uint32_t nondet_uint32(void);

/* The states of the README's table, by d = a - b, each with the six
 * results that its row gives, as rfc1982_mask packs them. */
static unsigned table_row(uint32_t a, uint32_t b)
{
	const uint32_t d = a - b;
	if (d == 0) {
		return RFC1982_LE | RFC1982_GE | RFC1982_EQ; /* equal */
	}
	if (d < 0x80000000u) {
		return RFC1982_GT | RFC1982_GE | RFC1982_NE; /* later */
	}
	if (d == 0x80000000u) {
		return RFC1982_NE; /* half-way */
	}
	return RFC1982_LT | RFC1982_LE | RFC1982_NE; /* earlier */
}

static int bit(int32_t result)
{
	return result == 0 || result == 1;
}

int main(void)
{
	const uint32_t a = nondet_uint32();
	const uint32_t b = nondet_uint32();
	const int32_t lt = quv_serial_lt(a, b);
	const int32_t gt = quv_serial_gt(a, b);
	const int32_t le = quv_serial_le(a, b);
	const int32_t ge = quv_serial_ge(a, b);
	const int32_t eq = quv_serial_eq(a, b);
	const int32_t ne = quv_serial_ne(a, b);
	const unsigned rfc = rfc1982_mask(a, b);

	/* Each is true exactly where RFC 1982's definition is. */
	__CPROVER_assert((lt != 0) == ((rfc & RFC1982_LT) != 0), "lt is RFC 1982's earlier");
	__CPROVER_assert((gt != 0) == ((rfc & RFC1982_GT) != 0), "gt is RFC 1982's later");
	__CPROVER_assert((le != 0) == ((rfc & RFC1982_LE) != 0), "le is RFC 1982's earlier or equal");
	__CPROVER_assert((ge != 0) == ((rfc & RFC1982_GE) != 0), "ge is RFC 1982's later or equal");
	__CPROVER_assert((eq != 0) == ((rfc & RFC1982_EQ) != 0), "eq is RFC 1982's equal");
	__CPROVER_assert((ne != 0) == ((rfc & RFC1982_NE) != 0), "ne is RFC 1982's not equal");

	/* Each result is exactly 0 or 1, not merely zero or not. */
	__CPROVER_assert(bit(lt), "lt is 0 or 1");
	__CPROVER_assert(bit(gt), "gt is 0 or 1");
	__CPROVER_assert(bit(le), "le is 0 or 1");
	__CPROVER_assert(bit(ge), "ge is 0 or 1");
	__CPROVER_assert(bit(eq), "eq is 0 or 1");
	__CPROVER_assert(bit(ne), "ne is 0 or 1");

	/* Each is the other with its arguments swapped. */
	__CPROVER_assert(lt == quv_serial_gt(b, a), "lt(a, b) is gt(b, a)");
	__CPROVER_assert(le == quv_serial_ge(b, a), "le(a, b) is ge(b, a)");

	/* The pair is in one state of the four, and the six give its row. */
	__CPROVER_assert(eq + gt + lt + (a - b == 0x80000000u) == 1,
	                 "the pair is equal, later, half-way or earlier, and only one");
	__CPROVER_assert(((lt ? RFC1982_LT : 0u) | (gt ? RFC1982_GT : 0u) | (le ? RFC1982_LE : 0u) |
	                  (ge ? RFC1982_GE : 0u) | (eq ? RFC1982_EQ : 0u) | (ne ? RFC1982_NE : 0u)) == table_row(a, b),
	                 "the six give the README's row for the pair's state");
	return 0;
}
