/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* rx_seq.h: the private header of a small receiver, a client of
 * docs/migrating.md in the shape of a stack: its sequence-number macros,
 * with a prefix, by the sign bit, inside the header's extern "C", and the
 * connection that its files share.
 *
 * The markers say what the page's lines must find (tests/install/
 * clients/swap.sh): "site" on each line that uses one of the macros,
 * "negation" on each negation of one, by '!' or by "== 0". */
#ifndef RX_SEQ_H
#define RX_SEQ_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RX_SEQ_LT(a, b) ((((uint32_t)(a) - (uint32_t)(b)) & 0x80000000u) != 0) /* site */
#define RX_SEQ_GT(a, b) ((((uint32_t)(b) - (uint32_t)(a)) & 0x80000000u) != 0) /* site */
#define RX_SEQ_LEQ(a, b) (!RX_SEQ_GT(a, b))                                    /* site negation */
#define RX_SEQ_GEQ(a, b) (!RX_SEQ_LT(a, b))                                    /* site negation */
#define RX_SEQ_BETWEEN(x, lo, hi) (RX_SEQ_GEQ(x, lo) && RX_SEQ_LEQ(x, hi))     /* site */

struct rx_conn {
	uint32_t rcv_nxt; /* the next sequence number expected */
	uint32_t rcv_wnd; /* the receive window */
	uint32_t snd_una; /* the oldest unacknowledged */
	uint32_t snd_nxt; /* the next to send */
	uint32_t recover; /* the end of a recovery */
	unsigned dups;    /* duplicates seen */
};

/* rx_input.c */
int rx_is_new(const struct rx_conn *c, uint32_t seq);
int rx_outside(const struct rx_conn *c, uint32_t seq);
int rx_is_stale(const struct rx_conn *c, uint32_t seq);
void rx_advance(struct rx_conn *c, uint32_t seq);
uint32_t rx_newest(uint32_t a, uint32_t b);

/* rx_output.c */
int rx_acked(struct rx_conn *c, uint32_t ack);
int rx_in_recovery(const struct rx_conn *c);
int rx_position(const struct rx_conn *c, uint32_t seq);
int rx_window_ack(const struct rx_conn *c, uint32_t ack);
int rx_all_acked(const struct rx_conn *c);

#ifdef __cplusplus
}
#endif

#endif
