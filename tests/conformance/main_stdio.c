/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The conformance program where there is a C library: a hosted system
 * (musl, glibc), or picolibc over semihosting, whose exit status the
 * emulator hands on. */
#include "conformance.h"

#include <stdio.h>

void conformance_say(const char *text)
{
	fputs(text, stdout);
}

int main(void)
{
	const uint32_t mismatches = conformance_run();
	fflush(stdout);
	return mismatches == 0u ? 0 : 1;
}
