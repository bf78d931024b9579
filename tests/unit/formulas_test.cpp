/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// The formulas that code written before quv commonly uses, each written
// here from its plain form, as docs/migrating.md gives it: each agrees
// with quv on every difference d = a - b but the half-way one, 2^31, where
// each answers what the page says it answers.

#include "quv/serial.h"
#include "rfc1982.h"
#include "verdict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t half = 0x80000000u;

unsigned mask(bool lt, bool gt, bool le, bool ge, uint32_t a, uint32_t b)
{
	return (lt ? RFC1982_LT : 0u) | (gt ? RFC1982_GT : 0u) | (le ? RFC1982_LE : 0u) | (ge ? RFC1982_GE : 0u) |
	       (a == b ? RFC1982_EQ : RFC1982_NE);
}

// The signed difference: (int32_t)(a - b) < 0 for "a is earlier", and
// the same difference against 0 for the other three.
unsigned signed_difference(uint32_t a, uint32_t b)
{
	const int32_t d = static_cast<int32_t>(a - b);
	const bool lt = d < 0;
	const bool gt = d > 0;
	const bool le = d <= 0;
	const bool ge = d >= 0;
	return mask(lt, gt, le, ge, a, b);
}

// RFC 1982's two ranges for "earlier", and "later" for every other pair
// that is not equal: a three-way comparison.
unsigned two_ranges_else_later(uint32_t a, uint32_t b)
{
	const bool earlier = (a < b && b - a < half) || (a > b && a - b > half);
	const int order = a == b ? 0 : earlier ? -1 : 1;
	const bool lt = order < 0;
	const bool gt = order > 0;
	const bool le = order <= 0;
	const bool ge = order >= 0;
	return mask(lt, gt, le, ge, a, b);
}

// The sign bit: "earlier" is the top bit of a - b, "later" the top bit of
// b - a, and the other two their negations.
unsigned sign_bit_mask(uint32_t a, uint32_t b)
{
	const bool lt = ((a - b) & half) != 0;
	const bool gt = ((b - a) & half) != 0;
	return mask(lt, gt, !gt, !lt, a, b);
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
};

// Every d within 2^16 of 0, 2^31 and 2^32 - 1, and a stride of 65537
// across the whole range.
std::vector<uint32_t> differences()
{
	std::vector<uint32_t> d;
	const uint32_t window = 1u << 16;
	for (uint32_t centre : {0u, half}) {
		for (uint32_t i = 0; i <= 2 * window; ++i)
			d.push_back(centre - window + i);
	}
	for (uint64_t i = 0; i < (uint64_t{1} << 32); i += 65537)
		d.push_back(static_cast<uint32_t>(i));
	return d;
}

TEST(Formulas, AgreeWithQuvButAtHalfWay)
{
	const std::vector<uint32_t> ds = differences();
	for (const Formula &f : formulas) {
		unsigned bad = 0, halves = 0;
		for (uint32_t b : {0u, 1u, 0x7FFFFFFFu, half, 0xFFFFFFFFu, 0x9E3779B9u}) {
			for (uint32_t d : ds) {
				const uint32_t a = b + d;
				const unsigned got = f.answer(a, b);
				if (d == half) {
					++halves;
					EXPECT_EQ(got, f.at_half) << f.name << ": a=" << a << " b=" << b;
					EXPECT_NE(got, verdict(a, b)) << f.name << ": agrees with quv half-way";
				} else if (got != verdict(a, b) && bad++ < 4) {
					ADD_FAILURE() << f.name << ": a=" << a << " b=" << b << " gives " << got
					              << ", quv " << verdict(a, b);
				}
			}
		}
		EXPECT_EQ(bad, 0u) << f.name;
		EXPECT_EQ(halves, 6u) << f.name << ": the half-way pair was not tried";
	}
}

}  // namespace
