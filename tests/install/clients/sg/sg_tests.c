/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg_tests.c: libsg's suites, functions that return their number of
 * failures, which sg_runner.c calls.  Each has its cases off half-way,
 * and its half-way pairs through the library's own functions with the
 * answers the library means once it calls quv.  "changes" marks the
 * half-way cases that the old sg_seq_compare fails (tests/install/
 * clients/swap.sh takes them from here). */
#include <stdio.h>
#include <string.h>

#include "sg.h"

#define HALF 0x80000000u

static int check(const char *name, int ok)
{
	if (ok)
		return 0;
	printf("FAIL: %s\n", name);
	return 1;
}

static struct sg_window window(uint32_t una)
{
	struct sg_window w;
	w.una = una;
	w.next = una + 100;
	w.wl = una;
	w.size = 1000;
	return w;
}

int sg_window_suite(void)
{
	static const unsigned char data[4] = {1, 2, 3, 4};
	unsigned char out[4];
	struct sg_window w = window(0xFFFFFFF0u);
	struct sg_window h = window(0);
	int failures = 0;

	failures += check("sg_seq_compare", sg_seq_compare(0xFFFFFFFFu, 0) < 0 && sg_seq_compare(0, 0xFFFFFFFFu) > 0 &&
	                                            sg_seq_compare(9, 9) == 0);
	failures += check("sg_accepts", sg_accepts(&w, 5) && !sg_accepts(&w, 0xFFFFFFE0u) && !sg_accepts(&w, 2000));
	failures += check("sg_acked_bytes", sg_acked_bytes(&w, 0x10) == 0x20 && w.una == 0x10 &&
	                                            sg_acked_bytes(&w, 0x8) == 0 && sg_acked_bytes(&w, 0x1000) == 0);
	failures += check("sg_update", sg_update(&w, 0x10, 50) && w.size == 50 && !sg_update(&w, 0xFFFFFFF1u, 60));
	failures += check("sg_is_next, sg_pending", sg_is_next(&w, w.next) && sg_pending(&w));
	failures += check("sg_copy_from", sg_copy_from(out, data, 4, 0xFFFFFFFFu, 1) == 2 && out[0] == 3 &&
	                                          sg_copy_from(out, data, 4, 5, 4) == 0);

	/* Half-way: the public answer, kept; the window's guards keep a
	 * half-way number out, as the old INT32_MIN did. */
	failures += check("half-way: sg_seq_compare", sg_seq_compare(0, HALF) < 0 && sg_seq_compare(HALF, 0) < 0);
	failures += check("half-way: sg_accepts", !sg_accepts(&h, HALF));
	h.next = HALF + 10;
	failures += check("half-way: sg_acked_bytes", sg_acked_bytes(&h, HALF) == 0 && h.una == 0);
	failures += check("half-way: sg_update", !sg_update(&h, HALF, 5) && h.size == 1000);
	failures += check("half-way: sg_is_next, sg_pending", !sg_is_next(&h, HALF + 10 + HALF) && sg_pending(&h));
	failures += check("half-way: sg_copy_from", sg_copy_from(out, data, 4, 0, HALF) == 0);
	return failures;
}

int sg_queue_suite(void)
{
	struct sg_queue q;
	int failures = 0, found;

	memset(&q, 0, sizeof q);
	q.base = 0xFFFFFFF0u;
	sg_queue_insert(&q, 0x10);
	sg_queue_insert(&q, 0xFFFFFFF8u);
	sg_queue_insert(&q, 0);
	failures += check("sg_queue_insert",
	                  q.count == 3 && q.seqs[0] == 0xFFFFFFF8u && q.seqs[2] == 0x10 && !sg_queue_insert(&q, 0));
	failures += check("sg_queue_find", sg_queue_find(&q, 0) == 1 && sg_queue_find(&q, 5) == -1);
	failures += check("sg_release_until", sg_release_until(&q, 1) == 2 && q.count == 1 && q.base == 1);

	/* Half-way: a segment 2^31 from another, in the order of its
	 * distance from the base; an acknowledgement half-way releases
	 * nothing. */
	memset(&q, 0, sizeof q);
	sg_queue_insert(&q, 0);
	sg_queue_insert(&q, HALF);
	failures += check("half-way: sg_queue_insert", q.seqs[0] == 0 && q.seqs[1] == HALF); /* changes */
	found = sg_queue_find(&q, HALF) == 1 && sg_queue_find(&q, 0) == 0;
	failures += check("half-way: sg_queue_find", found); /* changes */
	memset(&q, 0, sizeof q);
	sg_queue_insert(&q, 0);
	sg_queue_insert(&q, 0x10);
	failures += check("half-way: sg_release_until", sg_release_until(&q, HALF) == 0 && q.count == 2); /* changes */
	return failures;
}
