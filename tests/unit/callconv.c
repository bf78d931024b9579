/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* A caller built with another default calling convention: with -mrtd
 * (GCC on 32-bit x86) every function that the caller declares without a
 * convention of its own pops its arguments itself.  The header pins the
 * six to cdecl, so the caller still calls them as they are built, and the
 * stack stays where it was over any number of calls.
 *
 * The checker (conformance/checker.h) runs as it is, then goes on over
 * ten million more calls.  Nothing of the C library is called but printf,
 * which -mrtd leaves alone, since a function of variable arguments cannot
 * pop them. */
#include "quv/serial.h"

#include "conformance/checker.h"

#include <stdio.h>

void conformance_say(const char *text)
{
	printf("%s", text);
}

int main(void)
{
	struct conformance_tally tally = {&rfc1982_mask, 0u, 0u};
	conformance_sweep(&tally);
	/* Ten million calls in a row, on pairs that change every time, so
	 * that none can be folded; a stack that moved at each call would
	 * run out long before the end. */
	uint32_t a = 0x9E3779B9u, b = 0;
	for (unsigned long k = 0; k < 10000000ul / 6; ++k) {
		a = a * 1664525u + 1013904223u;
		b += 0x40000001u;
		conformance_pair(&tally, a, b);
	}
	/* A result other than 0 or 1 sets VERDICT_BAD, so it mismatches too. */
	return conformance_report(&tally) == 0u ? 0 : 1;
}
