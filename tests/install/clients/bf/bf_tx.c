/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* bf_tx.c: the sending side, and the retransmission timer, whose
 * comparison is written out in place. */
#include "bf.h"

/* Take an acknowledgement: refuse one that does not come after tx_una
 * (nothing new), or one that comes after tx_next (never sent). */
bf_bool bf_tx_ack(struct bf_tcb *t, uint32_t ack)
{
	if (bf_seq_greater_than(ack, t->tx_una) == BF_FALSE) /* site negation */
		return BF_FALSE;
	if (bf_seq_greater_than(ack, t->tx_next) != BF_FALSE) /* site */
		return BF_FALSE;
	t->tx_una = ack;
	return BF_TRUE;
}

/* A window update, taken when its acknowledgement comes after the last
 * one's: the comparison's answer kept, then returned. */
bf_bool bf_tx_window_update(struct bf_tcb *t, uint32_t ack, uint32_t wnd)
{
	bf_bool newer = bf_seq_greater_than(ack, t->tx_wl); /* site */

	if (newer != BF_FALSE) {
		t->tx_wl = ack;
		t->tx_wnd = wnd;
	}
	return newer;
}

/* BF_TRUE while a timer runs: now, in ticks, comes before its
 * deadline. */
bf_bool bf_timer_pending(uint32_t now, uint32_t deadline)
{
	return ((int32_t)(now - deadline) < 0) ? BF_TRUE : BF_FALSE; /* formula */
}
