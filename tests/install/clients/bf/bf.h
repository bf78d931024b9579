/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* bf.h: the public header of a small stack, a client of
 * docs/migrating.md in the shape of one whose comparisons are boolean
 * functions: two public, declared here, and two file-static in bf_rx.c,
 * each answering a bf_bool, BF_TRUE or BF_FALSE, tested by != BF_FALSE
 * and negated by == BF_FALSE.
 *
 * The markers say what the page's lines must find (tests/install/
 * clients/swap.sh): "site" on each line that names a comparison whose
 * answer changes half-way (the two public ones, which hold half-way in
 * both orders), "negation" on each negation of one, "formula" on each
 * line that writes a formula out, in a comparison's body or in place,
 * and "mock" on each line of the tests that wraps a comparison at link
 * time (bf.mk has one, a "site" too, as it names the comparison). */
#ifndef BF_H
#define BF_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef long bf_bool;

#define BF_FALSE ((bf_bool)0)
#define BF_TRUE ((bf_bool)1)

/* BF_TRUE when a comes before b. */
bf_bool bf_seq_less_than(uint32_t a, uint32_t b); /* site */
/* BF_TRUE when a comes after b. */
bf_bool bf_seq_greater_than(uint32_t a, uint32_t b); /* site */

struct bf_tcb {
	uint32_t rx_next;  /* the next sequence number expected */
	uint32_t rx_right; /* the receive window's right edge */
	uint32_t tx_una;   /* the oldest unacknowledged */
	uint32_t tx_next;  /* the next to send */
	uint32_t tx_wl;    /* the acknowledgement of the last window update */
	uint32_t tx_wnd;   /* the send window */
	unsigned drops;    /* segments dropped */
};

/* bf_rx.c */
bf_bool bf_rx_segment(struct bf_tcb *t, uint32_t seq, uint32_t len);
bf_bool bf_rx_is_new(const struct bf_tcb *t, uint32_t seq);

/* bf_tx.c */
bf_bool bf_tx_ack(struct bf_tcb *t, uint32_t ack);
bf_bool bf_tx_window_update(struct bf_tcb *t, uint32_t ack, uint32_t wnd);
bf_bool bf_timer_pending(uint32_t now, uint32_t deadline);

#ifdef __cplusplus
}
#endif

#endif
