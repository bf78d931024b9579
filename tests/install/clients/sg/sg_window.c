/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg_window.c: the send window, by sg_seq_compare's result: its sign,
 * stored and tested later, and as a number.  "stored" marks each line
 * that keeps or returns the result, which docs/migrating.md's listing of
 * stored results and wrappers must name (tests/install/clients/
 * swap.sh); sg_queue.c's comparator, which returns it, has one too. */
#include <string.h>

#include "sg.h"

/* 1 when seq lies in the window: a guard, then arithmetic. */
int sg_accepts(const struct sg_window *w, uint32_t seq)
{
	if (sg_seq_compare(seq, w->una) < 0)
		return 0;
	if (sg_seq_compare(seq, w->una) >= (int)w->size)
		return 0;
	return 1;
}

/* Take an acknowledgement: the bytes it acknowledges, 0 for none. */
uint32_t sg_acked_bytes(struct sg_window *w, uint32_t ack)
{
	int acked = sg_seq_compare(ack, w->una); /* stored */

	if (sg_seq_compare(ack, w->next) > 0)
		return 0;
	if (acked <= 0)
		return 0;
	w->una = ack;
	return (uint32_t)acked;
}

/* A window update, taken when its acknowledgement is later. */
int sg_update(struct sg_window *w, uint32_t ack, uint32_t size)
{
	int newer = sg_seq_compare(ack, w->wl); /* stored */

	if (newer > 0) {
		w->wl = ack;
		w->size = size;
	}
	return newer > 0;
}

int sg_is_next(const struct sg_window *w, uint32_t seq)
{
	return sg_seq_compare(seq, w->next) == 0; /* stored */
}

int sg_pending(const struct sg_window *w)
{
	return sg_seq_compare(w->una, w->next) != 0; /* stored */
}

/* Copy data, which starts at base, from seq on: the difference is the
 * offset. */
size_t sg_copy_from(unsigned char *out, const unsigned char *data, size_t len, uint32_t base, uint32_t seq)
{
	int offset = sg_seq_compare(seq, base); /* stored */

	if (offset < 0 || offset > (int)len)
		return 0;
	memcpy(out, data + offset, len - (size_t)offset);
	return len - (size_t)offset;
}
