/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* rx_runner.c: the one main of the receiver's tests, which runs every
 * suite of rx_suites.h and fails when any case failed. */
#include <stdio.h>

#define RX_SUITE(name) int name(void);
#include "rx_suites.h"
#undef RX_SUITE

struct suite {
	const char *name;
	int (*run)(void);
};

static const struct suite suites[] = {
#define RX_SUITE(name) {#name, name},
#include "rx_suites.h"
#undef RX_SUITE
};

int main(void)
{
	int failures = 0;
	unsigned i;

	for (i = 0; i < sizeof suites / sizeof suites[0]; i++) {
		int n = suites[i].run();
		printf("%s: %d failures\n", suites[i].name, n);
		failures += n;
	}
	return failures != 0;
}
