/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* rx_input.c: what the receiver makes of an arriving sequence number. */
#include "rx_seq.h"

/* 1 when a segment at seq is not behind what was received: in GNU
 * style, a space before the macro's parenthesis. */
int rx_is_new(const struct rx_conn *c, uint32_t seq)
{
	/* clang-format off */
	return !RX_SEQ_LT (seq, c->rcv_nxt); /* site negation */
	/* clang-format on */
}

/* 1 when seq lies outside the receive window. */
int rx_outside(const struct rx_conn *c, uint32_t seq)
{
	return !RX_SEQ_BETWEEN(seq, c->rcv_nxt, c->rcv_nxt + c->rcv_wnd - 1); /* site negation */
}

/* 1 when seq is behind what was received: a test of LT's answer by
 * == 0, which is a negation no '!' shows. */
int rx_is_stale(const struct rx_conn *c, uint32_t seq)
{
	if (RX_SEQ_LT(seq, c->rcv_nxt) == 0) /* site negation */
		return 0;
	return 1;
}

/* Take seq as received, or count it as a duplicate: the else branch is
 * taken where GT fails. */
void rx_advance(struct rx_conn *c, uint32_t seq)
{
	if (RX_SEQ_GT(seq, c->rcv_nxt)) /* site */
		c->rcv_nxt = seq;
	else
		c->dups++;
}

/* The later of two. */
uint32_t rx_newest(uint32_t a, uint32_t b)
{
	return RX_SEQ_GT(a, b) ? a : b; /* site */
}
