/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The six functions called from a C99 translation unit, through the C ABI
 * exactly as a C caller sees it.  The C++ tests compare its answers with
 * their own calls. */
#include "c_abi.h"

#include "quv/serial.h"
#include "verdict.h"

unsigned c_verdict(uint32_t a, uint32_t b)
{
	return verdict(a, b);
}
