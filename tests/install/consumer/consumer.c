/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* A C user of the installed library.  Built once with the header, using
 * pkg-config's flags, and once with OWN_DECLARATIONS, declaring the six
 * itself as a caller in another language would. */
#ifdef OWN_DECLARATIONS
#include <stdint.h>
int32_t quv_serial_lt(uint32_t a, uint32_t b);
int32_t quv_serial_gt(uint32_t a, uint32_t b);
int32_t quv_serial_le(uint32_t a, uint32_t b);
int32_t quv_serial_ge(uint32_t a, uint32_t b);
int32_t quv_serial_eq(uint32_t a, uint32_t b);
int32_t quv_serial_ne(uint32_t a, uint32_t b);
#else
#include <quv/serial.h>
#endif

#include "consumer.h"

int main(void)
{
	return consumer_check() == 0u ? 0 : 1;
}
