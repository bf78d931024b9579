/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* Every pair of the edge values, the half-way pairs, and distances around
 * 0, 2^31 and 2^32 from many base points, in both argument orders.
 * CONFORMANCE_BASES and CONFORMANCE_SPAN size the sweep to the target. */
#include "conformance.h"

#include "verdict.h"

#ifndef CONFORMANCE_BASES
#define CONFORMANCE_BASES 64
#endif
#ifndef CONFORMANCE_SPAN
#define CONFORMANCE_SPAN 1024
#endif

static uint32_t pairs;
static uint32_t mismatches;

/* text of a 32-bit value in hexadecimal (0x and 8 digits) or decimal */
static const char *text_of(uint32_t value, int hex, char *buffer)
{
	static const char digits[] = "0123456789ABCDEF";
	char *end = buffer + 11;
	*end = '\0';
	do {
		*--end = digits[hex ? value % 16u : value % 10u];
		value = hex ? value / 16u : value / 10u;
	} while (value != 0u || (hex && end > buffer + 3));
	if (hex) {
		*--end = 'x';
		*--end = '0';
	}
	return end;
}

static void check(uint32_t a, uint32_t b)
{
	const unsigned want = reference_mask(a, b);
	const unsigned got = verdict(a, b);
	char buffer[12];
	++pairs;
	if (got == want)
		return;
	/* The first few are shown; the count says how many there were. */
	if (mismatches < 8u) {
		conformance_say("mismatch: a=");
		conformance_say(text_of(a, 1, buffer));
		conformance_say(" b=");
		conformance_say(text_of(b, 1, buffer));
		conformance_say(" got=");
		conformance_say(text_of(got, 1, buffer));
		conformance_say(" want=");
		conformance_say(text_of(want, 1, buffer));
		conformance_say("\n");
	}
	++mismatches;
}

uint32_t conformance_run(void)
{
	static const uint32_t edges[] = {0x00000000, 0x00000001, 0x00000002, 0x3FFFFFFF, 0x40000000,
	                                 0x40000001, 0x7FFFFFFE, 0x7FFFFFFF, 0x80000000, 0x80000001,
	                                 0x80000002, 0xBFFFFFFF, 0xC0000000, 0xFFFFFFFE, 0xFFFFFFFF};
	const unsigned edge_count = (unsigned)(sizeof edges / sizeof edges[0]);
	const uint32_t half = 0x80000000u;
	uint32_t base = 0x2545F491u;
	char buffer[12];
	unsigned i, j;
	long k;

	for (i = 0; i < edge_count; ++i)
		for (j = 0; j < edge_count; ++j)
			check(edges[i], edges[j]);

	for (i = 0; i < CONFORMANCE_BASES; ++i) {
		/* A linear congruential sequence of base points (Numerical
		 * Recipes' constants), the edges among them. */
		base = base * 1664525u + 1013904223u;
		const uint32_t b = i < edge_count ? edges[i] : base;
		for (k = -CONFORMANCE_SPAN; k <= CONFORMANCE_SPAN; ++k) {
			const uint32_t step = (uint32_t)k; /* wraps: k below 0 comes near 2^32 */
			check(b + step, b);
			check(b, b + step);
			check(b + half + step, b);
			check(b, b + half + step);
		}
	}

	conformance_say("quv conformance: ");
	conformance_say(text_of(pairs, 0, buffer));
	conformance_say(" pairs, ");
	conformance_say(text_of(mismatches, 0, buffer));
	conformance_say(" mismatches\n");
	return mismatches;
}
