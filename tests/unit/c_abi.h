/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
#ifndef QUV_TESTS_C_ABI_H
#define QUV_TESTS_C_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* verdict() as computed by the C translation unit. */
unsigned c_verdict(uint32_t a, uint32_t b);

#ifdef __cplusplus
}
#endif

#endif
