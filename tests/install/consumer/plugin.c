/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
#define PLUGIN_BUILDING
#include "plugin.h"

#include "consumer.h"

#include <quv/serial.h>

unsigned plugin_check(void)
{
	return check_grid(&quv_serial_lt, &quv_serial_gt, &quv_serial_le, &quv_serial_ge, &quv_serial_eq,
	                  &quv_serial_ne);
}
