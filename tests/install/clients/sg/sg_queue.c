/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg_queue.c: segments kept in order by a comparator, found by it, and
 * released up to an acknowledgement. */
#include "sg.h"

/* The queue's order, as a sorted container's comparator. */
static int order(const struct sg_queue *q, uint32_t x, uint32_t y)
{
	(void)q;
	return sg_seq_compare(x, y); /* stored */
}

int sg_queue_insert(struct sg_queue *q, uint32_t seq)
{
	unsigned i, at = q->count;

	if (q->count == SG_QUEUE_MAX)
		return 0;
	for (i = 0; i < q->count; i++) {
		int c = order(q, seq, q->seqs[i]);
		if (c == 0)
			return 0;
		if (c < 0) {
			at = i;
			break;
		}
	}
	for (i = q->count; i > at; i--)
		q->seqs[i] = q->seqs[i - 1];
	q->seqs[at] = seq;
	q->count++;
	return 1;
}

/* The index of seq in the queue, by halving, or -1. */
int sg_queue_find(const struct sg_queue *q, uint32_t seq)
{
	unsigned lo = 0, hi = q->count;

	while (lo < hi) {
		unsigned mid = lo + (hi - lo) / 2;
		int c = order(q, seq, q->seqs[mid]);
		if (c == 0)
			return (int)mid;
		if (c < 0)
			hi = mid;
		else
			lo = mid + 1;
	}
	return -1;
}

/* Drop the segments before ack: the number dropped. */
unsigned sg_release_until(struct sg_queue *q, uint32_t ack)
{
	unsigned n = 0, i;

	while (n < q->count && sg_seq_compare(q->seqs[n], ack) < 0)
		n++;
	for (i = n; i < q->count; i++)
		q->seqs[i - n] = q->seqs[i];
	q->count -= n;
	if (n > 0)
		q->base = ack;
	return n;
}
