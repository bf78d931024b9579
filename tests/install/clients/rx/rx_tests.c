/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* rx_tests.c: the receiver's suites, functions that return their number
 * of failures, which rx_runner.c calls.  Each suite has its cases off
 * half-way, which every formula passes, and its half-way pairs through
 * the receiver's own functions, with the answers that the receiver means
 * once it calls quv.  "changes" marks the half-way cases that the old
 * macros fail (tests/install/clients/swap.sh takes them from here). */
#include <stdio.h>

#include "rx_seq.h"

#define HALF 0x80000000u

static int check(const char *name, int ok)
{
	if (ok)
		return 0;
	printf("FAIL: %s\n", name);
	return 1;
}

static struct rx_conn conn(uint32_t rcv_nxt, uint32_t snd_una)
{
	struct rx_conn c;
	c.rcv_nxt = rcv_nxt;
	c.rcv_wnd = 1000;
	c.snd_una = snd_una;
	c.snd_nxt = snd_una + 10;
	c.recover = snd_una + 5;
	c.dups = 0;
	return c;
}

int rx_input_suite(void)
{
	struct rx_conn c = conn(0xFFFFFFF0u, 0);
	struct rx_conn h = conn(5, 0);
	int failures = 0;

	failures += check("rx_is_new, across the wrap", rx_is_new(&c, 3) && !rx_is_new(&c, 0xFFFFFFE0u));
	failures += check("rx_outside", !rx_outside(&c, 0x100) && rx_outside(&c, 0x1000));
	failures += check("rx_is_stale", rx_is_stale(&c, 0xFFFFFFEFu) && !rx_is_stale(&c, 0));
	rx_advance(&c, 2);
	rx_advance(&c, 1);
	failures += check("rx_advance", c.rcv_nxt == 2 && c.dups == 1);
	failures += check("rx_newest", rx_newest(0xFFFFFFFFu, 1) == 1 && rx_newest(7, 6) == 7);

	/* Half-way from rcv_nxt. */
	failures += check("half-way: rx_is_new", !rx_is_new(&h, 5 + HALF));
	failures += check("half-way: rx_outside", rx_outside(&h, 5 + HALF));
	failures += check("half-way: rx_is_stale", !rx_is_stale(&h, 5 + HALF)); /* changes */
	rx_advance(&h, 5 + HALF);
	failures += check("half-way: rx_advance", h.rcv_nxt == 5 && h.dups == 1);                        /* changes */
	failures += check("half-way: rx_newest", rx_newest(0, HALF) == HALF && rx_newest(HALF, 0) == 0); /* changes */
	return failures;
}

int rx_output_suite(void)
{
	struct rx_conn c = conn(0, 0xFFFFFFFEu);
	struct rx_conn h = conn(0, 0);
	int failures = 0;

	failures += check("rx_acked", !rx_acked(&c, 0xFFFFFFFDu) && rx_acked(&c, 1) && c.snd_una == 1);
	c = conn(0, 0xFFFFFFFEu);
	failures += check("rx_in_recovery", rx_in_recovery(&c));
	failures += check("rx_position",
	                  rx_position(&c, 0xFFFFFFF0u) == -1 && rx_position(&c, 20) == 1 && rx_position(&c, 2) == 0);
	failures += check("rx_all_acked", !rx_all_acked(&c));
	failures += check("rx_window_ack",
	                  rx_window_ack(&c, 3) && !rx_window_ack(&c, 0xFFFFFFFDu) && !rx_window_ack(&c, 9));

	/* Half-way from snd_una. */
	failures += check("half-way: rx_acked", rx_acked(&h, HALF) && h.snd_una == HALF);
	h = conn(0, 0);
	h.recover = HALF;
	failures += check("half-way: rx_in_recovery", !rx_in_recovery(&h));     /* changes */
	failures += check("half-way: rx_position", rx_position(&h, HALF) == 1); /* changes */
	h.snd_nxt = HALF;
	failures += check("half-way: rx_all_acked", !rx_all_acked(&h));
	/* Nothing in flight, and an acknowledgement half-way from snd_una:
	 * out, as the old LT kept it. */
	h = conn(0, 0);
	h.snd_nxt = 0;
	failures += check("half-way: rx_window_ack", !rx_window_ack(&h, HALF));
	return failures;
}
