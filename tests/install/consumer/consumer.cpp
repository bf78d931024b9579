/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// A C++ user of the installed library.
#include "consumer.h"

#include <quv/serial.h>

#include <cstdio>

int main()
{
	const unsigned bad = check_grid(&quv_serial_lt, &quv_serial_gt, &quv_serial_le, &quv_serial_ge, &quv_serial_eq,
	                                &quv_serial_ne);
	std::printf("C++ consumer: %u pairs disagree with RFC 1982\n", bad);
	return bad == 0 ? 0 : 1;
}
