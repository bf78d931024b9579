/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The conformance program's checks: the checker (checker.h) on the six as
 * quv/serial.h declares them, against the reference of reference.c. */
#include "conformance.h"

#include "quv/serial.h"

#include "checker.h"

uint32_t conformance_run(void)
{
	return conformance_check(&reference_mask);
}
