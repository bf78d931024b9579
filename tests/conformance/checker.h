/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * The one checker of quv from outside, for the conformance program and
 * the consumers alike: the six against the RFC 1982 reference on every
 * pair of the edge values (edges.h), then on distances around 0, 2^31 and
 * 2^32 from many base points, in both argument orders.  It writes through
 * conformance_say(), which the including program supplies, and ends with
 * the line that tests/conformance/judge.cmake judges:
 *
 *     quv conformance: <pairs> pairs, <mismatches> mismatches
 *
 * A mismatch is a pair on which any of the six disagrees with the
 * reference, or answers other than 0 or 1; the first few are shown as
 * "mismatch: a=... b=... got=... want=...", the six packed as
 * rfc1982_mask() packs them.
 *
 * Included by the program that calls the six, in its own language, C99
 * or C++, once the six are declared: by quv/serial.h, or by the caller's
 * own declarations.  The reference comes as a function, so that the
 * conformance program can take it from a translation unit of its own
 * (reference.c): avr-gcc 5.4 has folded the inlined textbook formula
 * wrongly.
 *
 * C99, with 16-bit int in mind (AVR).
 */
#ifndef QUV_TESTS_CHECKER_H
#define QUV_TESTS_CHECKER_H

#include "conformance.h"
#include "edges.h"
#include "verdict.h"

/* The size of the sweep, for the target's speed: an 8-bit AVR, under
 * simavr or on a board, gets a smaller one. */
#if defined(__AVR__)
#define CONFORMANCE_BASES 32
#define CONFORMANCE_SPAN 256
#else
#define CONFORMANCE_BASES 64
#define CONFORMANCE_SPAN 1024
#endif

/* How many mismatches are shown; the count says how many there were. */
#define CONFORMANCE_SHOWN 8u

/* The reference, and the pairs checked and mismatched so far. */
struct conformance_tally {
	unsigned (*reference)(uint32_t a, uint32_t b);
	uint32_t pairs;
	uint32_t mismatches;
};

/* text of a 32-bit value in hexadecimal (0x and 8 digits) or decimal */
static inline const char *conformance_text(uint32_t value, int hex, char *buffer)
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

/* One pair: the six against the reference. */
static inline void conformance_pair(struct conformance_tally *tally, uint32_t a, uint32_t b)
{
	const unsigned want = tally->reference(a, b);
	const unsigned got = verdict(a, b);
	char buffer[12];
	++tally->pairs;
	if (got == want)
		return;
	if (tally->mismatches < CONFORMANCE_SHOWN) {
		conformance_say("mismatch: a=");
		conformance_say(conformance_text(a, 1, buffer));
		conformance_say(" b=");
		conformance_say(conformance_text(b, 1, buffer));
		conformance_say(" got=");
		conformance_say(conformance_text(got, 1, buffer));
		conformance_say(" want=");
		conformance_say(conformance_text(want, 1, buffer));
		conformance_say("\n");
	}
	++tally->mismatches;
}

/* Every pair of the edge values, then the sweep around them and around
 * other base points. */
static inline void conformance_sweep(struct conformance_tally *tally)
{
	const uint32_t half = 0x80000000u;
	uint32_t base = 0x2545F491u;
	unsigned i, j;
	long k;

	for (i = 0; i < EDGE_COUNT; ++i)
		for (j = 0; j < EDGE_COUNT; ++j)
			conformance_pair(tally, edges[i], edges[j]);

	for (i = 0; i < CONFORMANCE_BASES; ++i) {
		/* A linear congruential sequence of base points (Numerical
		 * Recipes' constants), the edges among them. */
		base = base * 1664525u + 1013904223u;
		const uint32_t b = i < EDGE_COUNT ? edges[i] : base;
		for (k = -CONFORMANCE_SPAN; k <= CONFORMANCE_SPAN; ++k) {
			const uint32_t step = (uint32_t)k; /* wraps: k below 0 comes near 2^32 */
			conformance_pair(tally, b + step, b);
			conformance_pair(tally, b, b + step);
			conformance_pair(tally, b + half + step, b);
			conformance_pair(tally, b, b + half + step);
		}
	}
}

/* The closing line; the number of mismatches: 0 when every pair agrees. */
static inline uint32_t conformance_report(const struct conformance_tally *tally)
{
	char buffer[12];
	conformance_say("quv conformance: ");
	conformance_say(conformance_text(tally->pairs, 0, buffer));
	conformance_say(" pairs, ");
	conformance_say(conformance_text(tally->mismatches, 0, buffer));
	conformance_say(" mismatches\n");
	return tally->mismatches;
}

/* The sweep and its report, against the given reference. */
static inline uint32_t conformance_check(unsigned (*reference)(uint32_t a, uint32_t b))
{
	struct conformance_tally tally = {reference, 0u, 0u};
	conformance_sweep(&tally);
	return conformance_report(&tally);
}

#endif
