/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// Serial number comparison, RFC 1982 with SERIAL_BITS = 32.
//
// Everything is decided by the forward distance d = a - b, taken in
// uint32_t so that it wraps modulo 2^32 and no signed arithmetic is ever
// involved.  d in 1..0x7FFFFFFF means a is later, d above 0x80000000
// means a is earlier, and d == 0x80000000 (half-way) means neither.
//
// The calls from quv_serial_le to quv_serial_lt and from quv_serial_ge to
// quv_serial_gt bind inside the library and inline, instead of going
// through the PLT: a shared ELF library and a Windows DLL are built with
// -fno-semantic-interposition (by GCC and Clang), Mach-O binds them inside
// the library anyway, and in a static library they are calls within one
// object.
// Their results are combined with a bitwise or rather than ||: the callee
// has no side effects, so the value is the same, and no data-dependent
// branch is left in the code.

#include "quv/serial.h"

#include <stdint.h>

// At file scope a constexpr has internal linkage already: no unnamed
// namespace, which CBMC (tests/proof/) cannot read.
constexpr uint32_t half = 0x80000000U;

extern "C" {

// a is earlier than b when b lies 1 to 0x7FFFFFFF steps ahead of a, and
// later when a lies that far ahead of b: d = a - b is 0x80000001 to
// 0xFFFFFFFF for the one and 1 to 0x7FFFFFFF for the other.  Half-way
// (0x80000000 either way) is neither.  Each is the other with its
// arguments swapped, letter for letter.
int32_t QUV_CALL quv_serial_lt(uint32_t a, uint32_t b) noexcept
{
	const uint32_t ahead = b - a;
	return ahead != 0 && ahead < half;
}

int32_t QUV_CALL quv_serial_gt(uint32_t a, uint32_t b) noexcept
{
	const uint32_t ahead = a - b;
	return ahead != 0 && ahead < half;
}

int32_t QUV_CALL quv_serial_le(uint32_t a, uint32_t b) noexcept
{
	return (a == b) | quv_serial_lt(a, b);
}

int32_t QUV_CALL quv_serial_ge(uint32_t a, uint32_t b) noexcept
{
	return (a == b) | quv_serial_gt(a, b);
}

int32_t QUV_CALL quv_serial_eq(uint32_t a, uint32_t b) noexcept
{
	return a == b;
}

int32_t QUV_CALL quv_serial_ne(uint32_t a, uint32_t b) noexcept
{
	return a != b;
}

}  // extern "C"
