/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * receive-window: a receiver of numbered packets keeps a window of the
 * next WINDOW sequence numbers it will take.  A packet in the window is
 * accepted once and dropped as a duplicate after that; one before the
 * window is old, and one beyond it is too far ahead.  Every comparison is
 * a serial number comparison, so the window works the same across the
 * wrap from 0xFFFFFFFF to 0, which the packets below straddle.
 *
 * No arguments; it prints one line per packet.
 */
#include <quv/serial.h>

#include <stdio.h>

#define WINDOW 8u

struct receiver {
	uint32_t next;              /* the first sequence number not yet taken in order */
	unsigned char seen[WINDOW]; /* seen[i]: next + i has arrived */
};

static const char *receive(struct receiver *r, uint32_t seq)
{
	const uint32_t last = r->next + (WINDOW - 1u); /* wraps, as the numbers do */
	uint32_t offset;

	if (quv_serial_lt(seq, r->next))
		return "old: before the window";
	if (quv_serial_gt(seq, last))
		return "rejected: beyond the window";
	offset = seq - r->next; /* 0..WINDOW-1: seq is within the window */
	if (r->seen[offset])
		return "duplicate: dropped";
	r->seen[offset] = 1;
	/* Slide the window past every packet now taken in order. */
	while (r->seen[0]) {
		unsigned i;
		for (i = 0; i + 1u < WINDOW; ++i)
			r->seen[i] = r->seen[i + 1u];
		r->seen[WINDOW - 1u] = 0;
		++r->next;
	}
	return "accepted";
}

int main(void)
{
	static const uint32_t arrivals[] = {0xFFFFFFFD, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFE,
	                                    0x00000000, 0x00000002, 0x00000001, 0xFFFFFFFC, 0x0000000B,
	                                    0x00000005, 0x00000005, 0x00000100};
	struct receiver r = {0xFFFFFFFD, {0}};
	unsigned i;

	for (i = 0; i < sizeof arrivals / sizeof arrivals[0]; ++i) {
		const uint32_t next = r.next;
		const char *verdict = receive(&r, arrivals[i]);
		printf("0x%08lX (window from 0x%08lX): %s\n", (unsigned long)arrivals[i], (unsigned long)next, verdict);
	}
	printf("next expected: 0x%08lX\n", (unsigned long)r.next);
	return 0;
}
