/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * The machine-code proof's driver (machine-code.py): it calls each of
 * the six in the shared library once, so that QEMU translates each
 * function's code and logs it, and prints where the loader put the
 * library: "libquv <load bias>" in hexadecimal, to which the symbols'
 * addresses in the file are added.
 */
#define _GNU_SOURCE
#include "quv/serial.h"

#include <link.h>
#include <stdio.h>
#include <string.h>

static int print_bias(struct dl_phdr_info *info, size_t size, void *found)
{
	(void)size;
	if (info->dlpi_name && strstr(info->dlpi_name, "libquv")) {
		printf("libquv %lx\n", (unsigned long)info->dlpi_addr);
		*(int *)found += 1;
	}
	return 0;
}

int main(void)
{
	int found = 0;
	/* The values do not matter: each call is translated once, whatever
	 * its arguments, and the proof covers them all. */
	const int sum = quv_serial_lt(1, 2) + quv_serial_gt(1, 2) + quv_serial_le(1, 2) + quv_serial_ge(1, 2) +
	                quv_serial_eq(1, 2) + quv_serial_ne(1, 2);
	dl_iterate_phdr(print_bias, &found);
	printf("calls %d\n", sum);
	return found == 1 && sum == 3 ? 0 : 1;
}
