/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * The edge values that every check of quv from outside runs over, each
 * against every other: 0, 1, 2 and 2^32 - 2, 2^32 - 1 where the numbers
 * wrap, 2^31 and its neighbours where earlier turns into later, the
 * quarters between, and a few values from nowhere in particular (5,
 * 0xDEADBEEF, and 0x12345678 with its half-way partner 0x92345678).
 * Most have their half-way partner here too.
 *
 * Valid C99 and C++98 alike: the conformance program, the consumers,
 * the unit tests and the callers' table of vectors read it.
 */
#ifndef QUV_TESTS_EDGES_H
#define QUV_TESTS_EDGES_H

#include <stdint.h>

static const uint32_t edges[] = {0x00000000u, 0x00000001u, 0x00000002u, 0x3FFFFFFFu, 0x40000000u,
                                 0x40000001u, 0x7FFFFFFEu, 0x7FFFFFFFu, 0x80000000u, 0x80000001u,
                                 0x80000002u, 0xBFFFFFFFu, 0xC0000000u, 0xC0000001u, 0xFFFFFFFEu,
                                 0xFFFFFFFFu, 0x00000005u, 0x12345678u, 0x92345678u, 0xDEADBEEFu};

#define EDGE_COUNT ((unsigned)(sizeof edges / sizeof edges[0]))

#endif
