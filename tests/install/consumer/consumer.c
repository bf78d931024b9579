/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* A C user of the installed library.  Built once with the header, using
 * pkg-config's flags, and once with OWN_DECLARATIONS, declaring the six
 * itself as a caller in another language would. */
#include "consumer.h"

#include <stdio.h>

#ifdef OWN_DECLARATIONS
int32_t quv_serial_lt(uint32_t a, uint32_t b);
int32_t quv_serial_gt(uint32_t a, uint32_t b);
int32_t quv_serial_le(uint32_t a, uint32_t b);
int32_t quv_serial_ge(uint32_t a, uint32_t b);
int32_t quv_serial_eq(uint32_t a, uint32_t b);
int32_t quv_serial_ne(uint32_t a, uint32_t b);
#else
#include <quv/serial.h>
#endif

int main(void)
{
	const unsigned bad = check_grid(&quv_serial_lt, &quv_serial_gt, &quv_serial_le, &quv_serial_ge, &quv_serial_eq,
	                                &quv_serial_ne);
	printf("C consumer: %u pairs disagree with RFC 1982\n", bad);
	return bad == 0 ? 0 : 1;
}
