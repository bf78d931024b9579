/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* Calls quv through the plugin library alone, whose checker reports. */
#include "plugin.h"

int main(void)
{
	return plugin_check() == 0u ? 0 : 1;
}
