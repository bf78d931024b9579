/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg.h: the public header of libsg, a small segment library, a client of
 * docs/migrating.md in the shape of a stack whose comparison is a
 * three-way function, built into a static library. */
#ifndef SG_H
#define SG_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Public: < 0 when a is earlier than b, 0 when equal, > 0 when later;
 * the signed difference, formed by a negation in one order. */
int sg_seq_compare(uint32_t a, uint32_t b);

struct sg_window {
	uint32_t una;  /* the oldest unacknowledged */
	uint32_t next; /* the next to send */
	uint32_t wl;   /* the acknowledgement of the last window update */
	uint32_t size; /* the window */
};

int sg_accepts(const struct sg_window *w, uint32_t seq);
uint32_t sg_acked_bytes(struct sg_window *w, uint32_t ack);
int sg_update(struct sg_window *w, uint32_t ack, uint32_t size);
int sg_is_next(const struct sg_window *w, uint32_t seq);
int sg_pending(const struct sg_window *w);
size_t sg_copy_from(unsigned char *out, const unsigned char *data, size_t len, uint32_t base, uint32_t seq);

#define SG_QUEUE_MAX 8

/* Segments in order, from the base (the window's left edge). */
struct sg_queue {
	uint32_t base;
	unsigned count;
	uint32_t seqs[SG_QUEUE_MAX];
};

int sg_queue_insert(struct sg_queue *q, uint32_t seq);
int sg_queue_find(const struct sg_queue *q, uint32_t seq);
unsigned sg_release_until(struct sg_queue *q, uint32_t ack);

#ifdef __cplusplus
}
#endif

#endif
