/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* Calls quv through the plugin library alone. */
#include "plugin.h"

#include <stdio.h>

int main(void)
{
	const unsigned bad = plugin_check();
	printf("through a library: %u pairs disagree with RFC 1982\n", bad);
	return bad == 0 ? 0 : 1;
}
