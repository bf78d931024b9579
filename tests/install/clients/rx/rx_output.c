/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* rx_output.c: the sending side, several uses of the macros in one file. */
#include "rx_seq.h"

/* Take an acknowledgement: 0 when it acknowledges nothing new. */
int rx_acked(struct rx_conn *c, uint32_t ack)
{
	if (!RX_SEQ_GT(ack, c->snd_una)) /* site negation */
		return 0;
	c->snd_una = ack;
	return 1;
}

/* 1 while snd_una has not reached the end of a recovery. */
int rx_in_recovery(const struct rx_conn *c)
{
	return RX_SEQ_LT(c->snd_una, c->recover) ? 1 : 0; /* site */
}

/* Where seq lies: -1 before snd_una, 1 after snd_nxt, else 0, by an
 * if/else chain. */
int rx_position(const struct rx_conn *c, uint32_t seq)
{
	if (RX_SEQ_LT(seq, c->snd_una)) /* site */
		return -1;
	else if (RX_SEQ_GT(seq, c->snd_nxt)) /* site */
		return 1;
	else
		return 0;
}

/* Take an acknowledgement for a window update: a guard that rejects one
 * behind snd_una, or past snd_nxt, and falls through to accept. */
int rx_window_ack(const struct rx_conn *c, uint32_t ack)
{
	if (RX_SEQ_LT(ack, c->snd_una)) /* site */
		return 0;
	else if (RX_SEQ_GT(ack, c->snd_nxt)) /* site */
		return 0;
	return 1;
}

/* 1 when everything sent is acknowledged. */
int rx_all_acked(const struct rx_conn *c)
{
	return RX_SEQ_GEQ(c->snd_una, c->snd_nxt);
}
