/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* zs.h: a small zone secondary, a client of docs/migrating.md in the
 * shape of one whose comparison is RFC 1982's two ranges, written out in
 * a static three-way function, with "later" for the rest: its refresh
 * asks the primary for the zone's serial and decides whether to
 * transfer the zone.  Built by configure (configure.ac, Makefile.in).
 *
 * The markers say what the page's lines must find (tests/install/
 * clients/swap.sh): "site" on each line that names the three-way
 * function, whose answer half-way is "later" in both orders; "formula"
 * on the line that writes its two ranges out, differences compared with
 * 0x80000000; "changes" on each case of zs_tests.c whose expectation is
 * the old half-way answer, which the swap changes. */
#ifndef ZS_H
#define ZS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum zs_action {
	ZS_REFUSED = -1, /* the primary's serial is earlier than ours */
	ZS_UNCHANGED,    /* the same serial: nothing to do */
	ZS_TRANSFER      /* later: the zone is transferred */
};

struct zs_zone {
	uint32_t serial;    /* the serial of the zone on disk */
	unsigned transfers; /* transfers taken */
	unsigned refusals;  /* answers refused */
};

/* One refresh: soa is the serial that the primary answered. */
enum zs_action zs_refresh(struct zs_zone *z, uint32_t soa);
/* A refresh for each of n answers in turn: the transfers taken. */
unsigned zs_follow(struct zs_zone *z, const uint32_t *soas, unsigned n);

#ifdef __cplusplus
}
#endif

#endif
