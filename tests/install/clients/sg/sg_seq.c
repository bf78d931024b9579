/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg_seq.c: the library's public three-way comparison. */
#include "sg.h"

int sg_seq_compare(uint32_t a, uint32_t b)
{
	if (a > b)
		return -(int32_t)(b - a);
	return (int32_t)(a - b);
}
