/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// What the six are measured against, in a library of its own that is
// built, declared and called exactly like libquv:
//   quv_bench_floor      does nothing: the least any call across a library
//                        boundary can cost;
//   quv_bench_signed_*   the signed-difference test found in many code
//                        bases, (int32_t)(a - b) < 0 and its kin; wrong at
//                        the half-way pair;
//   quv_bench_branchy_*  a three-way compare that follows RFC 1982's
//                        wording, with branches.
#ifndef QUV_BENCH_REFERENCE_H
#define QUV_BENCH_REFERENCE_H

#include <quv/serial.h>

extern "C" {

// Always 0.
QUV_API QUV_CONST int32_t quv_bench_floor(uint32_t a, uint32_t b) QUV_NOEXCEPT;

// lt, gt, le, ge on (int32_t)(a - b); eq and ne have no such form and
// compare a and b.
QUV_API QUV_CONST int32_t quv_bench_signed_lt(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_signed_gt(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_signed_le(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_signed_ge(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_signed_eq(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_signed_ne(uint32_t a, uint32_t b) QUV_NOEXCEPT;

// The six relations read off a branchy three-way compare.
QUV_API QUV_CONST int32_t quv_bench_branchy_lt(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_branchy_gt(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_branchy_le(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_branchy_ge(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_branchy_eq(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API QUV_CONST int32_t quv_bench_branchy_ne(uint32_t a, uint32_t b) QUV_NOEXCEPT;
}

#endif
