/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
#define PLUGIN_BUILDING
#include "plugin.h"

#include <quv/serial.h>

#include "consumer.h"

unsigned plugin_check(void)
{
	return (unsigned)consumer_check();
}
