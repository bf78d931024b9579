/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The public header on its own, in a strict C mode, and one call of each
 * function. */
#include <quv/serial.h>

int32_t call_each(uint32_t a, uint32_t b);

int32_t call_each(uint32_t a, uint32_t b)
{
	return quv_serial_lt(a, b) + quv_serial_gt(a, b) + quv_serial_le(a, b) + quv_serial_ge(a, b) +
	       quv_serial_eq(a, b) + quv_serial_ne(a, b);
}
