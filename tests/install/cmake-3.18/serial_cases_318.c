/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The program of the CMake 3.18 consumers (find-package/, subdirectory/):
 * the six on pairs whose answers follow from RFC 1982's definition with
 * SERIAL_BITS = 32.  a is earlier than b when they differ and either
 * a < b with b - a < 2^31, or a > b with a - b > 2^31; later when b is
 * earlier than a; two values 2^31 apart are neither.  Exits 1 on any
 * wrong answer. */
#include <quv/serial.h>
#include <stdio.h>

struct serial_case {
	uint32_t a, b;
	int lt, gt; /* a earlier than b, a later than b */
};

static const struct serial_case cases[] = {
        {0x00000000u, 0x00000000u, 0, 0}, {0x00000001u, 0x00000002u, 1, 0}, {0x00000002u, 0x00000001u, 0, 1},
        {0xFFFFFFFFu, 0x00000000u, 1, 0}, {0x00000000u, 0xFFFFFFFFu, 0, 1}, {0x00000005u, 0xFFFFFFF0u, 0, 1},
        {0x00000000u, 0x7FFFFFFFu, 1, 0}, {0x7FFFFFFFu, 0x00000000u, 0, 1}, {0x00000000u, 0x80000000u, 0, 0},
        {0x80000000u, 0x00000000u, 0, 0}, {0x00000007u, 0x80000007u, 0, 0}, {0x00000000u, 0x80000001u, 0, 1},
};

int main(void)
{
	int failures = 0;
	size_t i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		const struct serial_case *c = &cases[i];
		const int eq = c->a == c->b;
		const int want[6] = {c->lt, c->gt, c->lt || eq, c->gt || eq, eq, !eq};
		const int32_t got[6] = {quv_serial_lt(c->a, c->b), quv_serial_gt(c->a, c->b),
		                        quv_serial_le(c->a, c->b), quv_serial_ge(c->a, c->b),
		                        quv_serial_eq(c->a, c->b), quv_serial_ne(c->a, c->b)};
		static const char *const names[6] = {"lt", "gt", "le", "ge", "eq", "ne"};
		int f;

		for (f = 0; f < 6; f++) {
			if (got[f] != want[f]) {
				printf("FAIL: quv_serial_%s(0x%08lX, 0x%08lX) = %ld, expected %d\n", names[f],
				       (unsigned long)c->a, (unsigned long)c->b, (long)got[f], want[f]);
				failures++;
			}
		}
	}
	if (failures)
		return 1;
	printf("quv: %u pairs right\n", (unsigned)(sizeof cases / sizeof cases[0]));
	return 0;
}
