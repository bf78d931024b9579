/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// Behaviour of the six comparisons on the cases that matter, and the
// properties that hold for every pair, against RFC 1982.

#include "c_abi.h"
#include "edges.h"
#include "quv/serial.h"
#include "rfc1982.h"
#include "verdict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

// Checks the six serial comparisons in two ways: against a table of hand-worked results, and over
// a large sample of pairs. The table also tests rfc1982_mask() and c_verdict(), so the reference
// is checked before the sweep relies on it. For those comparisons the six results are packed into
// one bit mask, and a single equality covers them all. The sampled pairs are built once for the
// suite and only read by the property tests.
static_assert(std::is_same<decltype(quv_serial_lt(0, 0)), int32_t>::value, "the result is an int32_t");

namespace {

// Rows are initialised by position, so the field order must match the table's columns. All six
// results are listed because none can be derived by negation: at half-way both gt and le are 0.
struct Case {
	const char *what;
	uint32_t a, b;
	int32_t lt, gt, le, ge, eq, ne;
};

// Expected values worked out by hand from RFC 1982 and the half-way rule.
// clang-format off
const Case cases[] = {
	// what                        a           b           lt gt le ge eq ne
	{"value against itself",      5,          5,          0,  0,  1,  1,  1,  0},
	{"zero against itself",       0,          0,          0,  0,  1,  1,  1,  0},
	{"max against itself",        0xFFFFFFFF, 0xFFFFFFFF, 0,  0,  1,  1,  1,  0},
	{"one step forward",          0,          1,          1,  0,  1,  0,  0,  1},
	{"one step back",             1,          0,          0,  1,  0,  1,  0,  1},
	{"max is earlier than 0",     0xFFFFFFFF, 0,          1,  0,  1,  0,  0,  1},
	{"0 is later than max",       0,          0xFFFFFFFF, 0,  1,  0,  1,  0,  1},
	{"widest gap, earlier",       0,          0x7FFFFFFF, 1,  0,  1,  0,  0,  1},
	{"widest gap, later",         0x7FFFFFFF, 0,          0,  1,  0,  1,  0,  1},
	{"widest gap across wrap",    0x80000001, 0,          1,  0,  1,  0,  0,  1},
	{"just past half-way",        0,          0x80000001, 0,  1,  0,  1,  0,  1},
	{"half-way from 0",           0,          0x80000000, 0,  0,  0,  0,  0,  1},
	{"half-way to 0",             0x80000000, 0,          0,  0,  0,  0,  0,  1},
	{"half-way across wrap",      0xFFFFFFFF, 0x7FFFFFFF, 0,  0,  0,  0,  0,  1},
	{"half-way back across",      0x7FFFFFFF, 0xFFFFFFFF, 0,  0,  0,  0,  0,  1},
	{"half-way, arbitrary",       0x12345678, 0x92345678, 0,  0,  0,  0,  0,  1},
	{"half-way, arbitrary back",  0x92345678, 0x12345678, 0,  0,  0,  0,  0,  1},
	{"cycle step 1",              0x00000000, 0x40000000, 1,  0,  1,  0,  0,  1},
	{"cycle step 2",              0x40000000, 0x80000000, 1,  0,  1,  0,  0,  1},
	{"cycle step 3",              0x80000000, 0xC0000000, 1,  0,  1,  0,  0,  1},
	{"cycle step 4",              0xC0000000, 0x00000000, 1,  0,  1,  0,  0,  1},
	{"plain order, small",        100,        200,        1,  0,  1,  0,  0,  1},
	{"plain order, reversed",     200,        100,        0,  1,  0,  1,  0,  1},
};
// clang-format on

unsigned expected_mask(const Case &c)
{
	// Any nonzero field counts as set, so exact values are left to the test that calls each
	// function. The row for 0 against 1 gives LT, LE and NE.
	return (c.lt ? RFC1982_LT : 0u) | (c.gt ? RFC1982_GT : 0u) | (c.le ? RFC1982_LE : 0u) |
	       (c.ge ? RFC1982_GE : 0u) | (c.eq ? RFC1982_EQ : 0u) | (c.ne ? RFC1982_NE : 0u);
}

TEST(SerialCases, EachFunctionReturnsExactlyTheExpectedValue)
{
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Comparing with the table's 0 or 1 rejects other truthy results such as 2 or -1. EXPECT
		// lets the remaining functions and rows run after a failure.
		EXPECT_EQ(quv_serial_lt(c.a, c.b), c.lt);
		EXPECT_EQ(quv_serial_gt(c.a, c.b), c.gt);
		EXPECT_EQ(quv_serial_le(c.a, c.b), c.le);
		EXPECT_EQ(quv_serial_ge(c.a, c.b), c.ge);
		EXPECT_EQ(quv_serial_eq(c.a, c.b), c.eq);
		EXPECT_EQ(quv_serial_ne(c.a, c.b), c.ne);
	}
}

TEST(SerialCases, ReferenceAndCCallerAgreeWithTheTable)
{
	// The reference drives the sweeps, so it is held to the table too.
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_EQ(rfc1982_mask(c.a, c.b), expected_mask(c));
		EXPECT_EQ(c_verdict(c.a, c.b), expected_mask(c));
	}
}

// Boundary pairs in every rotation (the edge values as distances), then
// uniformly random pairs.
std::vector<std::pair<uint32_t, uint32_t>> sample_pairs()
{
	std::vector<std::pair<uint32_t, uint32_t>> pairs;
	const uint32_t bases[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x2545F491};
	for (uint32_t b : bases)
		for (uint32_t d : edges)
			pairs.emplace_back(b + d, b);
	// The standard fixes the output of mt19937 for a given seed, so a failing pair turns up again
	// on every run and platform.
	std::mt19937 rng(1982);
	for (int i = 0; i < 1 << 18; ++i) {
		// Drawn in its own statement because the order of two rng() calls within one argument list
		// is unspecified, which could swap a and b between compilers.
		const uint32_t a = static_cast<uint32_t>(rng());
		pairs.emplace_back(a, static_cast<uint32_t>(rng()));
	}
	return pairs;
}

class SerialProperties : public ::testing::Test {
protected:
	static void SetUpTestSuite() { pairs = new std::vector<std::pair<uint32_t, uint32_t>>(sample_pairs()); }
	static void TearDownTestSuite()
	{
		delete pairs;
		// Cleared so that no dangling pointer remains; a repeated run of the suite allocates a new
		// vector in SetUpTestSuite().
		pairs = nullptr;
	}
	static std::vector<std::pair<uint32_t, uint32_t>> *pairs;
};

std::vector<std::pair<uint32_t, uint32_t>> *SerialProperties::pairs = nullptr;

TEST_F(SerialProperties, MatchReferenceFromCAndCxx)
{
	// verdict() flags any result other than 0 or 1.
	for (const auto &[a, b] : *pairs) {
		const unsigned want = rfc1982_mask(a, b);
		// ASSERT stops at the first mismatch, as one broken rule could otherwise report many
		// thousands of pairs.
		ASSERT_EQ(verdict(a, b), want) << std::hex << "a=" << a << " b=" << b;
		ASSERT_EQ(c_verdict(a, b), want) << std::hex << "a=" << a << " b=" << b;
	}
}

TEST_F(SerialProperties, MirrorRule)
{
	for (const auto &[a, b] : *pairs) {
		ASSERT_EQ(quv_serial_lt(a, b), quv_serial_gt(b, a)) << std::hex << "a=" << a << " b=" << b;
		ASSERT_EQ(quv_serial_le(a, b), quv_serial_ge(b, a)) << std::hex << "a=" << a << " b=" << b;
		ASSERT_EQ(quv_serial_eq(a, b), quv_serial_eq(b, a)) << std::hex << "a=" << a << " b=" << b;
	}
}

TEST_F(SerialProperties, ExactlyOneOfFourStates)
{
	for (const auto &[a, b] : *pairs) {
		// The unsigned sum wraps modulo 2^32, so a = 0xFFFFFFFF has its half-way partner at
		// 0x7FFFFFFF. Adding 2^31 twice returns to the start, so the test gives the same answer
		// with a and b exchanged.
		const bool halfway = b == a + 0x80000000u;
		// The sum serves as a count because each result is 0 or 1, which MatchReferenceFromCAndCxx
		// checks on the same pairs.
		const int states = quv_serial_eq(a, b) + quv_serial_lt(a, b) + quv_serial_gt(a, b) + (halfway ? 1 : 0);
		ASSERT_EQ(states, 1) << std::hex << "a=" << a << " b=" << b;
		if (halfway) {
			// The OR is 0 only when both results are 0.
			ASSERT_EQ(quv_serial_le(a, b) | quv_serial_ge(a, b), 0) << std::hex << "a=" << a << " b=" << b;
			ASSERT_EQ(quv_serial_ne(a, b), 1) << std::hex << "a=" << a << " b=" << b;
		}
	}
}

// The version macros give the version that the build was made from.
TEST(SerialVersion, MacrosMatchTheBuild)
{
	// Compares the characters, since equal string literals may have different addresses.
	EXPECT_STREQ(QUV_VERSION_STRING, QUV_EXPECT_VERSION);
}

}  // namespace
