/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * The machine-code proof's driver (machine-code.py): it calls each of
 * the six in the shared library once, so that QEMU translates each
 * function's code and logs it, and prints where the loader put the
 * library: "libquv <load bias>" in hexadecimal, to which the symbols'
 * addresses in the file are added.
 *
 * Given pairs, "driver A B [A B...]" in hexadecimal, it prints each of
 * the six's result for each, "quv_serial_lt A B RESULT" a line: the
 * replay, under QEMU, of a counterexample that the proof found.
 *
 * On x86 it prints too the flags that QEMU gives for a table of
 * additions, subtractions and ands, "flags <op> <bits> <x> <y> <EFLAGS>"
 * in hexadecimal, which the proof holds its model of the flags to.
 */
#define _GNU_SOURCE
#include "quv/serial.h"

#if defined(__linux__)
#include <link.h>
#endif
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(__x86_64__) || defined(__i386__)
/* EFLAGS after "<op><suffix> y, x", read by pushf, below the red zone
 * (x86-64's 128 bytes under the stack pointer, where the compiler may
 * keep a leaf's data). */
#define QUV_FLAGS(name, op, type)                                                                                      \
	static unsigned long name(type x, type y)                                                                      \
	{                                                                                                              \
		unsigned long flags;                                                                                   \
		__asm__ volatile("lea -128(%%" SP "), %%" SP "\n\t" op " %2, %1\n\tpushf\n\tpop %0\n\tlea 128(%%" SP   \
		                 "), %%" SP                                                                            \
		                 : "=r"(flags), "+r"(x)                                                                \
		                 : "r"(y)                                                                              \
		                 : "cc", "memory");                                                                    \
		return flags;                                                                                          \
	}
#if defined(__x86_64__)
#define SP "rsp"
QUV_FLAGS(add64, "addq", uint64_t)
QUV_FLAGS(sub64, "subq", uint64_t)
QUV_FLAGS(and64, "andq", uint64_t)
#else
#define SP "esp"
#endif
QUV_FLAGS(add32, "addl", uint32_t)
QUV_FLAGS(sub32, "subl", uint32_t)
QUV_FLAGS(and32, "andl", uint32_t)
QUV_FLAGS(add16, "addw", uint16_t)
QUV_FLAGS(sub16, "subw", uint16_t)
QUV_FLAGS(and16, "andw", uint16_t)

static void print_flags(void)
{
	/* The edges of each width and a few values between, every pair. */
	static const uint64_t values[] = {0,
	                                  1,
	                                  0xF,
	                                  0x10,
	                                  0x7FFF,
	                                  0x8000,
	                                  0xFFFF,
	                                  0x7FFFFFFF,
	                                  0x80000000,
	                                  0x80000001,
	                                  0xFFFFFFFF,
	                                  0x12345678,
	                                  0x7FFFFFFFFFFFFFFF,
	                                  0x8000000000000000,
	                                  0xFFFFFFFFFFFFFFFF,
	                                  0x0123456789ABCDEF};
	const size_t count = sizeof values / sizeof values[0];
	for (size_t i = 0; i < count; ++i) {
		for (size_t j = 0; j < count; ++j) {
			const uint64_t x = values[i], y = values[j];
			const uint32_t x32 = (uint32_t)x, y32 = (uint32_t)y;
			const uint16_t x16 = (uint16_t)x, y16 = (uint16_t)y;
			printf("flags add 32 %x %x %lx\n", (unsigned)x32, (unsigned)y32, add32(x32, y32));
			printf("flags sub 32 %x %x %lx\n", (unsigned)x32, (unsigned)y32, sub32(x32, y32));
			printf("flags logic 32 %x %x %lx\n", (unsigned)x32, (unsigned)y32, and32(x32, y32));
			printf("flags add 16 %x %x %lx\n", (unsigned)x16, (unsigned)y16, add16(x16, y16));
			printf("flags sub 16 %x %x %lx\n", (unsigned)x16, (unsigned)y16, sub16(x16, y16));
			printf("flags logic 16 %x %x %lx\n", (unsigned)x16, (unsigned)y16, and16(x16, y16));
#if defined(__x86_64__)
			printf("flags add 64 %llx %llx %lx\n", (unsigned long long)x, (unsigned long long)y,
			       add64(x, y));
			printf("flags sub 64 %llx %llx %lx\n", (unsigned long long)x, (unsigned long long)y,
			       sub64(x, y));
			printf("flags logic 64 %llx %llx %lx\n", (unsigned long long)x, (unsigned long long)y,
			       and64(x, y));
#endif
		}
	}
}
#else
static void print_flags(void) {}
#endif

#if defined(__linux__)
static int print_bias(struct dl_phdr_info *info, size_t size, void *found)
{
	(void)size;
	if (info->dlpi_name && strstr(info->dlpi_name, "libquv")) {
		printf("libquv %lx\n", (unsigned long)info->dlpi_addr);
		*(int *)found += 1;
	}
	return 0;
}
#endif

static void replay(int count, char **pairs)
{
	for (int i = 0; i + 1 < count; i += 2) {
		const uint32_t a = (uint32_t)strtoul(pairs[i], NULL, 16);
		const uint32_t b = (uint32_t)strtoul(pairs[i + 1], NULL, 16);
		printf("quv_serial_lt %08x %08x %d\n", (unsigned)a, (unsigned)b, (int)quv_serial_lt(a, b));
		printf("quv_serial_gt %08x %08x %d\n", (unsigned)a, (unsigned)b, (int)quv_serial_gt(a, b));
		printf("quv_serial_le %08x %08x %d\n", (unsigned)a, (unsigned)b, (int)quv_serial_le(a, b));
		printf("quv_serial_ge %08x %08x %d\n", (unsigned)a, (unsigned)b, (int)quv_serial_ge(a, b));
		printf("quv_serial_eq %08x %08x %d\n", (unsigned)a, (unsigned)b, (int)quv_serial_eq(a, b));
		printf("quv_serial_ne %08x %08x %d\n", (unsigned)a, (unsigned)b, (int)quv_serial_ne(a, b));
	}
}

int main(int argc, char **argv)
{
	int found = 0;
	/* The values do not matter: each call is translated once, whatever
	 * its arguments, and the proof covers them all. */
	const int sum = quv_serial_lt(1, 2) + quv_serial_gt(1, 2) + quv_serial_le(1, 2) + quv_serial_ge(1, 2) +
	                quv_serial_eq(1, 2) + quv_serial_ne(1, 2);
#if defined(__linux__)
	dl_iterate_phdr(print_bias, &found);
#else
	/* With no operating system the library is linked in, at the
	 * addresses of this program's file. */
	printf("libquv 0\n");
	found = 1;
#endif
	print_flags();
	replay(argc - 1, argv + 1);
	printf("calls %d\n", sum);
	return found == 1 && sum == 3 ? 0 : 1;
}
