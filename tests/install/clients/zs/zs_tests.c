/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* zs_tests.c: the secondary's cases, a table of refreshes off
 * half-way, the secondary following a primary through its entry points,
 * and its half-way answers; a failure of each case is printed as "FAIL:
 * name", and the program fails when any case failed.  "changes" marks
 * the cases whose expectation is the old half-way answer
 * (tests/install/clients/swap.sh takes them from here). */
#include <stdio.h>

#include "zs.h"

#define HALF 0x80000000U
#define COUNT(table) (sizeof(table) / sizeof((table)[0]))

static int check(const char *name, int ok)
{
	if (ok)
		return 0;
	printf("FAIL: %s\n", name);
	return 1;
}

static struct zs_zone zone(uint32_t serial)
{
	struct zs_zone z;

	z.serial = serial;
	z.transfers = 0;
	z.refusals = 0;
	return z;
}

/* One refresh from the serial on disk: the action, and the serial after
 * it. */
struct refresh_case {
	uint32_t disk, soa;
	enum zs_action action;
};

static int refreshes(const struct refresh_case *cases, unsigned n)
{
	unsigned i;
	int ok = 1;

	for (i = 0; i < n; i++) {
		struct zs_zone z = zone(cases[i].disk);
		enum zs_action got = zs_refresh(&z, cases[i].soa);

		if (got != cases[i].action || z.serial != (got == ZS_TRANSFER ? cases[i].soa : cases[i].disk)) {
			printf("zs_refresh from %lu to %lu: %d, serial %lu\n", (unsigned long)cases[i].disk,
			       (unsigned long)cases[i].soa, (int)got, (unsigned long)z.serial);
			ok = 0;
		}
	}
	return ok;
}

int main(void)
{
	static const struct refresh_case off[] = {
	        {8U, 8U, ZS_UNCHANGED},
	        {8U, 9U, ZS_TRANSFER},
	        {8U, 7U, ZS_REFUSED},
	        {0xFFFFFFFFU, 1U, ZS_TRANSFER},
	        {1U, 0xFFFFFFFFU, ZS_REFUSED},
	        {8U, 8U + 0x7FFFFFFFU, ZS_TRANSFER},
	        {8U, 8U + 0x80000001U, ZS_REFUSED},
	        {0x80000010U, 0x0000000FU, ZS_TRANSFER},
	};
	/* The old answer: a serial 2^31 from ours is later, in both
	 * orders, so the zone is transferred. */
	static const struct refresh_case halfway[] = {
	        {8U, 8U + HALF, ZS_TRANSFER},
	        {8U + HALF, 8U, ZS_TRANSFER},
	};
	/* A primary that goes on, goes back once, wraps and goes on. */
	static const uint32_t onward[] = {9U, 7U, 9U, 0x7FFFFFF0U, 0xFFFFFFE0U, 3U};
	/* A primary that answers 8 and 8 + 2^31 in turn. */
	static const uint32_t flipping[] = {8U + HALF, 8U, 8U + HALF, 8U};
	struct zs_zone z;
	int failures = 0, followed;

	failures += check("zs_refresh", refreshes(off, COUNT(off)));
	z = zone(8U);
	failures += check("zs_follow", zs_follow(&z, onward, COUNT(onward)) == 4 && z.serial == 3U && z.refusals == 1);
	failures += check("half-way: zs_refresh", refreshes(halfway, COUNT(halfway))); /* changes */
	z = zone(8U);
	followed = zs_follow(&z, flipping, COUNT(flipping)) == 4 && z.serial == 8U && z.refusals == 0;
	failures += check("half-way: zs_follow", followed); /* changes */
	printf("%d failures\n", failures);
	return failures != 0;
}
