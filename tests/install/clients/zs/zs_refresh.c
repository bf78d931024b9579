/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* zs_refresh.c: the secondary's refresh, by its own three-way
 * function. */
#include "zs.h"

/* RFC 1982's two ranges, section 3.2: -1 when a is earlier than b, 0
 * when they are equal, 1 for every other pair. */
static int zs_compare(uint32_t a, uint32_t b) /* site */
{
	if (a == b)
		return 0;
	if ((a < b && b - a < 0x80000000U) || (a > b && a - b > 0x80000000U)) /* formula */
		return -1;
	return 1;
}

enum zs_action zs_refresh(struct zs_zone *z, uint32_t soa)
{
	if (zs_compare(soa, z->serial) < 0) { /* site */
		z->refusals++;
		return ZS_REFUSED;
	}
	if (zs_compare(soa, z->serial) == 0) /* site */
		return ZS_UNCHANGED;
	z->serial = soa;
	z->transfers++;
	return ZS_TRANSFER;
}

unsigned zs_follow(struct zs_zone *z, const uint32_t *soas, unsigned n)
{
	unsigned i, taken = 0;

	for (i = 0; i < n; i++)
		if (zs_refresh(z, soas[i]) == ZS_TRANSFER)
			taken++;
	return taken;
}
