/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* bf_rx.c: the receiving side, with two comparisons of its own,
 * file-static. */
#include "bf.h"

/* BF_TRUE when a is b or comes before it. */
static bf_bool bf_seq_less_than_or_equal(uint32_t a, uint32_t b)
{
	return (((b - a) & 0x80000000U) == 0U) ? BF_TRUE : BF_FALSE; /* formula */
}

/* BF_TRUE when a is b or comes after it. */
static bf_bool bf_seq_greater_than_or_equal(uint32_t a, uint32_t b)
{
	return (((a - b) & 0x80000000U) == 0U) ? BF_TRUE : BF_FALSE; /* formula */
}

/* Take a segment [seq, seq + len): drop one that starts past the
 * receive window's right edge (a guard that rejects on GT), or that ends
 * at or before rx_next (all of it received before); move rx_next over
 * one that starts at or before it. */
bf_bool bf_rx_segment(struct bf_tcb *t, uint32_t seq, uint32_t len)
{
	uint32_t end = seq + len;

	if (bf_seq_greater_than(seq, t->rx_right) != BF_FALSE) { /* site */
		t->drops++;
		return BF_FALSE;
	}
	if (bf_seq_less_than_or_equal(end, t->rx_next) != BF_FALSE) {
		t->drops++;
		return BF_FALSE;
	}
	if (bf_seq_greater_than_or_equal(t->rx_next, seq) != BF_FALSE)
		t->rx_next = end;
	return BF_TRUE;
}

/* BF_TRUE when seq is not behind rx_next: a negation of LT. */
bf_bool bf_rx_is_new(const struct bf_tcb *t, uint32_t seq)
{
	if (bf_seq_less_than(seq, t->rx_next) == BF_FALSE) /* site negation */
		return BF_TRUE;
	return BF_FALSE;
}
