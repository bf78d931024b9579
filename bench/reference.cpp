/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
#include "reference.h"

namespace {

// The distance at which order is lost: three_way tests strictly below and strictly above it, so a
// pair exactly this far apart matches neither side.
constexpr uint32_t half = 0x80000000U;

int32_t signed_diff(uint32_t a, uint32_t b)
{
	// The subtraction wraps as unsigned before the cast, so no signed overflow can occur: a = 0
	// and b = 0xFFFFFFFF give 1, which puts a just after b.
	return static_cast<int32_t>(a - b);
}

enum class Order { equal, less, greater, undefined };

// RFC 1982, section 3.2, read as it is written.
Order three_way(uint32_t a, uint32_t b)
{
	if (a == b)
		return Order::equal;
	// Each comparison guards its subtraction, which therefore never wraps. For a = 0xFFFFFFFF and
	// b = 0, a - b exceeds half, so a is less across the wrap.
	if ((a < b && b - a < half) || (a > b && a - b > half))
		return Order::less;
	if ((a < b && b - a > half) || (a > b && a - b < half))
		return Order::greater;
	// Reached only when the values differ by exactly half, such as 0 and 0x80000000.
	return Order::undefined;
}

}  // namespace

extern "C" {

int32_t quv_bench_floor(uint32_t /*a*/, uint32_t /*b*/) noexcept
{
	return 0;
}

// Wrong at the half-way pair: d then reads as INT32_MIN, so a is
// "earlier" than b and b than a.
int32_t quv_bench_signed_lt(uint32_t a, uint32_t b) noexcept
{
	return signed_diff(a, b) < 0;
}
int32_t quv_bench_signed_gt(uint32_t a, uint32_t b) noexcept
{
	return signed_diff(a, b) > 0;
}
int32_t quv_bench_signed_le(uint32_t a, uint32_t b) noexcept
{
	return signed_diff(a, b) <= 0;
}
int32_t quv_bench_signed_ge(uint32_t a, uint32_t b) noexcept
{
	return signed_diff(a, b) >= 0;
}
int32_t quv_bench_signed_eq(uint32_t a, uint32_t b) noexcept
{
	return a == b;
}
int32_t quv_bench_signed_ne(uint32_t a, uint32_t b) noexcept
{
	return a != b;
}

int32_t quv_bench_branchy_lt(uint32_t a, uint32_t b) noexcept
{
	return three_way(a, b) == Order::less;
}
int32_t quv_bench_branchy_gt(uint32_t a, uint32_t b) noexcept
{
	return three_way(a, b) == Order::greater;
}
int32_t quv_bench_branchy_le(uint32_t a, uint32_t b) noexcept
{
	const Order o = three_way(a, b);
	// Undefined matches neither value, so a half-way pair gives 0 here and in
	// quv_bench_branchy_ge; this is not the negation of gt.
	return o == Order::less || o == Order::equal;
}
int32_t quv_bench_branchy_ge(uint32_t a, uint32_t b) noexcept
{
	const Order o = three_way(a, b);
	return o == Order::greater || o == Order::equal;
}
int32_t quv_bench_branchy_eq(uint32_t a, uint32_t b) noexcept
{
	return three_way(a, b) == Order::equal;
}
int32_t quv_bench_branchy_ne(uint32_t a, uint32_t b) noexcept
{
	// Undefined counts as unequal, so a half-way pair gives 1.
	return three_way(a, b) != Order::equal;
}
}
