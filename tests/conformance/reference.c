/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The RFC 1982 reference in a translation unit of its own, so that no
 * compiler sees it beside the loop that calls it. */
#include "conformance.h"

#include "rfc1982.h"

unsigned reference_mask(uint32_t a, uint32_t b)
{
	return rfc1982_mask(a, b);
}
