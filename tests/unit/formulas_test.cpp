/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// The formulas that code written before quv commonly uses, each written
// here from its plain form, as docs/migrating.md gives it: each agrees
// with quv on every difference d = a - b but the half-way one, 2^31, where
// each answers what the page says it answers.  So do macros derived from
// an LT whose line alone is replaced, one of the page's two traps of a
// replacement made line by line; the other, "not earlier" written as !lt,
// has a test of its own.

#include "quv/serial.h"
#include "rfc1982.h"
#include "verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t half = 0x80000000U;

unsigned mask(bool lt, bool gt, bool le, bool ge, uint32_t a, uint32_t b)
{
	return (lt ? RFC1982_LT : 0U) | (gt ? RFC1982_GT : 0U) | (le ? RFC1982_LE : 0U) | (ge ? RFC1982_GE : 0U) |
	       (a == b ? RFC1982_EQ : RFC1982_NE);
}

// The four relations of a signed number v against 0: v < 0 for "a is
// earlier", v > 0 for "later", v <= 0 and v >= 0.
unsigned against_zero(int32_t v, uint32_t a, uint32_t b)
{
	const bool lt = v < 0;
	const bool gt = v > 0;
	const bool le = v <= 0;
	const bool ge = v >= 0;
	return mask(lt, gt, le, ge, a, b);
}

// The signed difference: (int32_t)(a - b) against 0.
unsigned signed_difference(uint32_t a, uint32_t b)
{
	return against_zero(static_cast<int32_t>(a - b), a, b);
}

// RFC 1982's two ranges for "earlier", and "later" for every other pair
// that is not equal: a three-way comparison.
unsigned two_ranges_else_later(uint32_t a, uint32_t b)
{
	const bool earlier = (a < b && b - a < half) || (a > b && a - b > half);
	const int32_t order = a == b ? 0 : earlier ? -1 : 1;
	return against_zero(order, a, b);
}

// The sign bit: "earlier" is the top bit of a - b, "later" the top bit of
// b - a, and the other two their negations.
unsigned sign_bit_mask(uint32_t a, uint32_t b)
{
	const bool lt = ((a - b) & half) != 0;
	const bool gt = ((b - a) & half) != 0;
	return mask(lt, gt, !gt, !lt, a, b);
}

// A stack whose LEQ, GT and GEQ are written through its LT, not through
// the formula: GT(a, b) is LT(b, a), LEQ(a, b) is !LT(b, a) and GEQ(a, b)
// is !LT(a, b).
unsigned through_lt(int32_t (*lt_of)(uint32_t, uint32_t), uint32_t a, uint32_t b)
{
	const bool lt = lt_of(a, b) != 0;
	const bool gt = lt_of(b, a) != 0;
	const bool le = lt_of(b, a) == 0;
	const bool ge = lt_of(a, b) == 0;
	return mask(lt, gt, le, ge, a, b);
}

int32_t signed_difference_lt(uint32_t a, uint32_t b)
{
	const int32_t d = static_cast<int32_t>(a - b);
	const bool earlier = d < 0;
	return earlier ? 1 : 0;
}

// Those macros as they were, and with the LT line alone replaced by
// quv_serial_lt.
unsigned macros_through_lt(uint32_t a, uint32_t b)
{
	return through_lt(signed_difference_lt, a, b);
}

unsigned macros_through_quv_lt(uint32_t a, uint32_t b)
{
	return through_lt(quv_serial_lt, a, b);
}

struct Formula {
	const char *name;
	unsigned (*answer)(uint32_t, uint32_t);
	unsigned at_half;  // both argument orders, as docs/migrating.md says
};

// What each formula says of a half-way pair, worked out by hand.  quv says
// neither earlier nor later: only ne holds.
const Formula formulas[] = {
        {"signed difference: earlier both ways", signed_difference, RFC1982_LT | RFC1982_LE | RFC1982_NE},
        {"two ranges, else later: later both ways", two_ranges_else_later, RFC1982_GT | RFC1982_GE | RFC1982_NE},
        {"sign-bit mask: earlier and later both ways", sign_bit_mask, RFC1982_LT | RFC1982_GT | RFC1982_NE},
        {"macros through a signed-difference LT", macros_through_lt, RFC1982_LT | RFC1982_GT | RFC1982_NE},
        {"macros through quv_serial_lt: LEQ and GEQ both ways", macros_through_quv_lt,
         RFC1982_LE | RFC1982_GE | RFC1982_NE},
};

// Every d within 2^16 of 0, 2^31 and 2^32 - 1, and a stride of 65537
// across the whole range.
std::vector<uint32_t> differences()
{
	std::vector<uint32_t> d;
	constexpr uint32_t window = 1U << 16;
	constexpr uint32_t stride = 65537;
	constexpr uint64_t whole = uint64_t{1} << 32;
	for (uint32_t centre : {0U, half}) {
		for (uint32_t i = 0; i <= 2 * window; ++i) {
			d.push_back(centre - window + i);
		}
	}
	for (uint64_t i = 0; i < whole; i += stride) {
		d.push_back(static_cast<uint32_t>(i));
	}
	return d;
}

constexpr uint32_t bases[] = {0, 1, 0x7FFFFFFFU, half, 0xFFFFFFFFU, 0x9E3779B9U};

// The first few pairs b + d, b on which a formula answers other than it
// should: as quv does, or half-way as the page says and not as quv does.
std::string misses(const Formula &f, const std::vector<uint32_t> &ds)
{
	std::ostringstream out;
	int shown = 0;
	for (uint32_t b : bases) {
		for (uint32_t d : ds) {
			const uint32_t a = b + d;
			const unsigned got = f.answer(a, b);
			const unsigned quv = verdict(a, b);
			const bool right = d == half ? got == f.at_half && got != quv : got == quv;
			if (!right && shown++ < 4) {
				out << " a=" << a << " b=" << b << " gives " << got << ", quv " << quv << ";";
			}
		}
	}
	return out.str();
}

TEST(Formulas, AgreeWithQuvButAtHalfWay)
{
	const std::vector<uint32_t> ds = differences();
	ASSERT_EQ(std::count(ds.begin(), ds.end(), half), 1) << "the half-way difference is not tried";
	for (const Formula &f : formulas) {
		EXPECT_EQ(misses(f, ds), "") << f.name;
	}
}

struct Pair {
	uint32_t a, b;
};

// Equal, earlier, later, across the wrap, and half-way in both orders.
constexpr Pair pairs[] = {{0, 0},
                          {5, 0xFFFFFFF0U},
                          {0xFFFFFFF0U, 5},
                          {0, 0x7FFFFFFFU},
                          {0, 0x80000001U},
                          {0, half},
                          {half, 0},
                          {0xFFFFFFFFU, 0x7FFFFFFFU},
                          {0x7FFFFFFFU, 0xFFFFFFFFU},
                          {0x12345678U, 0x92345678U},
                          {0x92345678U, 0x12345678U}};

// "Not earlier" written as !lt: for the signed difference that is ge on
// every pair; for quv it is ge on every pair but a half-way one, where
// !quv_serial_lt is 1 and quv_serial_ge 0.  Half-way is what RFC 1982
// leaves undefined: neither earlier, nor later, nor equal.
TEST(Formulas, NegatedLtIsGeButHalfWay)
{
	for (const Pair &p : pairs) {
		const unsigned ref = rfc1982_mask(p.a, p.b);
		const bool halfway = (ref & (RFC1982_LT | RFC1982_GT | RFC1982_EQ)) == 0;
		const unsigned sd = signed_difference(p.a, p.b);
		const bool sd_not_lt = (sd & RFC1982_LT) == 0;
		const bool sd_ge = (sd & RFC1982_GE) != 0;
		const bool quv_not_lt = quv_serial_lt(p.a, p.b) == 0;
		const bool quv_ge = quv_serial_ge(p.a, p.b) == 1;
		const bool quv_right = halfway ? quv_not_lt && !quv_ge : quv_not_lt == quv_ge;
		EXPECT_EQ(sd_not_lt, sd_ge) << "signed difference: a=" << p.a << " b=" << p.b;
		EXPECT_TRUE(quv_right) << "quv: a=" << p.a << " b=" << p.b << ": !lt " << quv_not_lt << ", ge "
		                       << quv_ge;
	}
}

}  // namespace
