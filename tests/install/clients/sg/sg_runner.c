/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg_runner.c: the one main of libsg's tests: every suite, and a failure
 * when any case failed. */
#include <stdio.h>

int sg_window_suite(void);
int sg_queue_suite(void);

static int (*const suites[])(void) = {
        sg_window_suite,
        sg_queue_suite,
};

int main(void)
{
	int failures = 0;
	unsigned i;

	for (i = 0; i < sizeof suites / sizeof suites[0]; i++)
		failures += suites[i]();
	printf("%d failures\n", failures);
	return failures != 0;
}
