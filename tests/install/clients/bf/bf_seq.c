/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* bf_seq.c: the stack's public comparisons, by the sign bit of the
 * distance less one. */
#include "bf.h"

bf_bool bf_seq_less_than(uint32_t a, uint32_t b) /* site */
{
	return (((b - (a + 1U)) & 0x80000000U) == 0U) ? BF_TRUE : BF_FALSE; /* formula */
}

bf_bool bf_seq_greater_than(uint32_t a, uint32_t b) /* site */
{
	return (((a - (b + 1U)) & 0x80000000U) == 0U) ? BF_TRUE : BF_FALSE; /* formula */
}
