/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* A caller built with another default calling convention: with -mrtd
 * (GCC on 32-bit x86) every function that the caller declares without a
 * convention of its own pops its arguments itself.  The header pins the
 * six to cdecl, so the caller still calls them as they are built, and the
 * stack stays where it was over any number of calls.
 *
 * Nothing else is called but printf, which -mrtd leaves alone, since a
 * function of variable arguments cannot pop them. */
#include "verdict.h"

#include <stdio.h>

int main(void)
{
	static const uint32_t points[] = {0x00000000, 0x00000001, 0x3FFFFFFF, 0x40000000, 0x7FFFFFFF, 0x80000000,
	                                  0x80000001, 0xBFFFFFFF, 0xC0000000, 0xFFFFFFFE, 0xFFFFFFFF, 0x12345678};
	const unsigned n = sizeof points / sizeof points[0];
	unsigned bad = 0;
	for (unsigned i = 0; i < n; ++i) {
		for (unsigned j = 0; j < n; ++j) {
			if (verdict(points[i], points[j]) != rfc1982_mask(points[i], points[j]))
				++bad;
		}
	}
	/* Ten million calls in a row, on pairs that change every time, so
	 * that none can be folded; a stack that moved at each call would
	 * run out long before the end. */
	uint32_t a = 0x9E3779B9u, b = 0;
	unsigned long calls = 0;
	for (unsigned long k = 0; k < 10000000ul / 6; ++k) {
		a = a * 1664525u + 1013904223u;
		b += 0x40000001u;
		if (verdict(a, b) != rfc1982_mask(a, b))
			++bad;
		calls += 6;
	}
	/* A result other than 0 or 1 sets VERDICT_BAD, so it disagrees too. */
	printf("-mrtd caller: %lu calls; %u pairs disagree with RFC 1982\n", calls, bad);
	return bad == 0 ? 0 : 1;
}
