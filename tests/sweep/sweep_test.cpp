/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// Sweeps of the difference d = a - b against the RFC 1982 reference.
//
// QUV_SWEEP chooses how much is swept (the build sets the default, the
// environment may override it):
//   full   every one of the 2^32 values of d, with b = 0
//   dense  every d within 2^20 of 0, 2^31 and 2^32 - 1, plus a stride of
//          257 across the whole range: over 2^24 values of d
// Either way a few other b, near the wrap and half-way, get the dense
// set, to show that only d matters.
//
// The work is spread over all hardware threads, or over QUV_SWEEP_THREADS
// of them when that is set (the i686 preset sets 1: qemu-i386
// hangs on thread creation).

#include "quv/serial.h"
#include "rfc1982.h"
#include "verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#ifndef QUV_SWEEP_DEFAULT
#define QUV_SWEEP_DEFAULT "full"
#endif

namespace {

// d = first, first + step, ... for count values, all against one b.
struct Run {
	uint32_t b;
	uint64_t first;
	uint64_t count;
	uint32_t step;
};

struct Mismatch {
	uint32_t a, b;
	unsigned got, want;
};

unsigned thread_count()
{
	const char *env = std::getenv("QUV_SWEEP_THREADS");
	const long wanted = env ? std::strtol(env, nullptr, 10) : 0;
	if (wanted > 0)
		return static_cast<unsigned>(wanted);
	return std::max(1u, std::thread::hardware_concurrency());
}

class Sweep {
public:
	void add(const Run &run) { runs_.push_back(run); }
	void add_dense(uint32_t b)
	{
		const uint64_t window = uint64_t{1} << 20;
		const uint64_t half = uint64_t{1} << 31;
		const uint64_t top = uint64_t{1} << 32;
		add({b, 0, window + 1, 1});
		add({b, half - window, 2 * window + 1, 1});
		add({b, top - window, window, 1});
		add({b, 0, (top + 256) / 257, 257});
	}
	uint64_t total() const
	{
		uint64_t n = 0;
		for (const Run &r : runs_)
			n += r.count;
		return n;
	}

	// Checks every pair, spread over the threads; returns how many
	// disagreed and keeps the first few.
	uint64_t check(std::vector<Mismatch> &first_few) const
	{
		const uint64_t chunk = uint64_t{1} << 22;
		std::vector<Run> pieces;
		for (const Run &r : runs_)
			for (uint64_t i = 0; i < r.count; i += chunk)
				pieces.push_back({r.b, r.first + i * r.step, std::min(chunk, r.count - i), r.step});

		const unsigned threads = thread_count();
		std::atomic<size_t> next{0};
		std::vector<uint64_t> bad(threads);  // per thread: no 64-bit atomics on 32-bit targets
		std::mutex keep;
		auto work = [&](unsigned self) {
			for (size_t p; (p = next.fetch_add(1)) < pieces.size();) {
				const Run &r = pieces[p];
				uint64_t n = 0;
				for (uint64_t i = 0; i < r.count; ++i) {
					const uint32_t a = static_cast<uint32_t>(r.b + r.first + i * r.step);
					const unsigned got = verdict(a, r.b);
					const unsigned want = rfc1982_mask(a, r.b);
					if (got != want) {
						if (n++ == 0) {
							std::lock_guard<std::mutex> lock(keep);
							if (first_few.size() < 8)
								first_few.push_back({a, r.b, got, want});
						}
					}
				}
				bad[self] += n;
			}
		};
		std::vector<std::thread> pool;
		for (unsigned t = 1; t < threads; ++t)
			pool.emplace_back(work, t);
		work(0);
		for (std::thread &t : pool)
			t.join();
		return std::accumulate(bad.begin(), bad.end(), uint64_t{0});
	}

private:
	std::vector<Run> runs_;
};

std::string mode()
{
	const char *env = std::getenv("QUV_SWEEP");
	return env && *env ? env : QUV_SWEEP_DEFAULT;
}

void expect_clean(const Sweep &sweep)
{
	std::vector<Mismatch> first_few;
	const uint64_t bad = sweep.check(first_few);
	for (const Mismatch &m : first_few)
		ADD_FAILURE() << std::hex << "a=0x" << m.a << " b=0x" << m.b << " got 0x" << m.got << " want 0x"
		              << m.want << " (bits lt gt le ge eq ne from 1 up; 0x100: not 0 or 1)";
	EXPECT_EQ(bad, 0u) << "pairs that disagree with RFC 1982, of " << sweep.total();
}

TEST(SerialSweep, EveryDifferenceAgainstZero)
{
	const std::string m = mode();
	ASSERT_TRUE(m == "full" || m == "dense") << "QUV_SWEEP must be full or dense, not " << m;
	Sweep sweep;
	if (m == "full") {
		sweep.add({0, 0, uint64_t{1} << 32, 1});
	} else {
		sweep.add_dense(0);
		ASSERT_GE(sweep.total(), uint64_t{1} << 24);
	}
	RecordProperty("differences", std::to_string(sweep.total()));
	expect_clean(sweep);
}

TEST(SerialSweep, OnlyTheDifferenceMatters)
{
	Sweep sweep;
	for (uint32_t b : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x9E3779B9u})
		sweep.add_dense(b);
	expect_clean(sweep);
}

}  // namespace
