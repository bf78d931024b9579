/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// Per-call cost of the six comparisons, each reported in one run as a
// ratio to
//   floor        quv_bench_floor, an exported function that returns 0:
//                the least any call across a library boundary can cost;
//   inline       the same rule written as an expression in this file and
//                inlined into the loop;
//   signed-diff  the formulation found in many code bases,
//                (int32_t)(a - b) < 0 and its kin, wrong at the half-way
//                pair;
//   branchy      a three-way compare that follows RFC 1982's wording
//                with branches.
// floor, signed-diff and branchy live in a reference library built and
// called exactly like libquv, so that those ratios compare the code, not
// the way it is reached.
//
// Two inputs: a predictable sorted sweep of d, and an adversarial mix of
// equal, half-way, near-boundary and random pairs, shuffled so that any
// data-dependent branch mispredicts.
//
// Each benchmark is repeated, the repetitions of all of them interleaved
// at random, and the ratios use the fastest repetition: the one least
// disturbed by the rest of the machine.

#include "reference.h"

#include <quv/serial.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#ifndef QUV_BENCH_BUILD
#define QUV_BENCH_BUILD "unknown"
#endif
// What follows a number of seconds in --benchmark_min_time: "s" from
// Google Benchmark 1.8 on, which takes a bare number with a warning for
// every benchmark, and nothing before, whose flag is a bare number.
#ifndef QUV_BENCH_SECONDS
#define QUV_BENCH_SECONDS ""
#endif

namespace {

struct Pair {
	uint32_t a, b;
};

using Relation = int32_t (*)(uint32_t, uint32_t);

constexpr size_t pairs_per_pass = 4096;
constexpr uint32_t half = 0x80000000U;

// d = a - b climbs through the whole range in even steps: the results
// change only at d = 1, half-way and just past it.
std::vector<Pair> predictable_pairs()
{
	std::vector<Pair> pairs;
	const uint32_t step = static_cast<uint32_t>((uint64_t{1} << 32) / pairs_per_pass);
	const uint32_t b = 0x9E3779B9U;
	for (size_t i = 0; i < pairs_per_pass; ++i)
		pairs.push_back({b + static_cast<uint32_t>(i) * step, b});
	return pairs;
}

// A quarter each of equal, half-way, near-boundary and random pairs, in
// random order.
std::vector<Pair> adversarial_pairs()
{
	std::mt19937 rng(1982);
	const uint32_t boundary[] = {1U, 0x7FFFFFFFU, 0x80000001U, 0xFFFFFFFFU};
	std::vector<Pair> pairs;
	for (size_t i = 0; i < pairs_per_pass; ++i) {
		const uint32_t b = static_cast<uint32_t>(rng());
		switch (i % 4) {
		case 0:
			pairs.push_back({b, b});
			break;
		case 1:
			pairs.push_back({b + half, b});
			break;
		case 2:
			pairs.push_back({b + boundary[(i / 4) % 4], b});
			break;
		default:
			pairs.push_back({static_cast<uint32_t>(rng()), b});
			break;
		}
	}
	std::shuffle(pairs.begin(), pairs.end(), rng);
	return pairs;
}

// The rules, inline.
int32_t inline_lt(uint32_t a, uint32_t b)
{
	return a - b > half;
}
int32_t inline_gt(uint32_t a, uint32_t b)
{
	return a - b - 1U < half - 1U;
}
int32_t inline_le(uint32_t a, uint32_t b)
{
	return (a == b) | inline_lt(a, b);
}
int32_t inline_ge(uint32_t a, uint32_t b)
{
	return (a == b) | inline_gt(a, b);
}
int32_t inline_eq(uint32_t a, uint32_t b)
{
	return a == b;
}
int32_t inline_ne(uint32_t a, uint32_t b)
{
	return a != b;
}

template <Relation F>
void calls(benchmark::State &state, const std::vector<Pair> *pairs)
{
	for (auto _ : state) {
		int32_t sum = 0;
		for (const Pair &p : *pairs)
			sum += F(p.a, p.b);
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pairs->size()));
}

void add(const char *name, void (*fn)(benchmark::State &, const std::vector<Pair> *), const std::vector<Pair> *pairs)
{
	benchmark::RegisterBenchmark(name, fn, pairs)->ComputeStatistics("min", [](const std::vector<double> &v) {
		return *std::min_element(v.begin(), v.end());
	});
}

template <Relation Q, Relation I, Relation S, Relation B>
void register_row(const std::string &input, const char *relation, const std::vector<Pair> *pairs)
{
	const std::string base = std::string(relation) + "/" + input + "/";
	add((base + "quv").c_str(), calls<Q>, pairs);
	add((base + "inline").c_str(), calls<I>, pairs);
	add((base + "signed-diff").c_str(), calls<S>, pairs);
	add((base + "branchy").c_str(), calls<B>, pairs);
}

const char *const relations[] = {"lt", "gt", "le", "ge", "eq", "ne"};
const char *const inputs[] = {"predictable", "adversarial"};
const char *const columns[] = {"inline", "signed-diff", "branchy"};

void register_input(const char *input, const std::vector<Pair> *pairs)
{
	add((std::string("floor/") + input).c_str(), calls<quv_bench_floor>, pairs);
	register_row<quv_serial_lt, inline_lt, quv_bench_signed_lt, quv_bench_branchy_lt>(input, "lt", pairs);
	register_row<quv_serial_gt, inline_gt, quv_bench_signed_gt, quv_bench_branchy_gt>(input, "gt", pairs);
	register_row<quv_serial_le, inline_le, quv_bench_signed_le, quv_bench_branchy_le>(input, "le", pairs);
	register_row<quv_serial_ge, inline_ge, quv_bench_signed_ge, quv_bench_branchy_ge>(input, "ge", pairs);
	register_row<quv_serial_eq, inline_eq, quv_bench_signed_eq, quv_bench_branchy_eq>(input, "eq", pairs);
	register_row<quv_serial_ne, inline_ne, quv_bench_signed_ne, quv_bench_branchy_ne>(input, "ne", pairs);
}

// Whether a run measured nothing: one whose benchmark called
// SkipWithError (Google Benchmark 1.7's Run::error_occurred) or, from 1.8
// on, skipped itself with an error or a message (Run::skipped, which
// replaced it).  The first overload is taken where Run has skipped.
template <typename R>
auto measured_nothing(const R &run, int) -> decltype(run.skipped != decltype(run.skipped){})
{
	return run.skipped != decltype(run.skipped){};
}

template <typename R>
bool measured_nothing(const R &run, long)
{
	return run.error_occurred;
}

// Shows the usual console output and keeps each benchmark's cost per
// call for the table of ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
	void ReportRuns(const std::vector<Run> &runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run &run : runs) {
			if (measured_nothing(run, 0) || run.iterations == 0)
				continue;
			// Without repetitions there is only the one run; with them,
			// the "min" aggregate.
			const bool min = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
			if (run.run_type == Run::RT_Aggregate && !min)
				continue;
			const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
			const double ns = seconds * 1e9 / static_cast<double>(pairs_per_pass);
			const std::string name = run.run_name.function_name;
			if (min || per_call_.count(name) == 0)
				per_call_[name] = ns;
		}
	}

	void print_ratios() const
	{
		std::printf("\nPer-call cost in one run (libquv: %s; %zu pairs a pass)\n", QUV_BENCH_BUILD,
		            pairs_per_pass);
		std::printf("%-12s %-4s %8s %8s %8s %8s %8s %8s\n", "input", "fn", "ns/call", "floor", "x floor",
		            "x inline", "x signed", "x branchy");
		for (const char *input : inputs) {
			const double floor = get(std::string("floor/") + input);
			for (const char *relation : relations) {
				const std::string base = std::string(relation) + "/" + input + "/";
				const double quv = get(base + "quv");
				if (quv <= 0)
					continue;
				std::printf("%-12s %-4s %8.3f", input, relation, quv);
				// In a static LTO build the floor inlines to nothing.
				if (floor > 0.01)
					std::printf(" %8.3f %8.2f", floor, quv / floor);
				else
					std::printf(" %8s %8s", "-", "-");
				for (const char *column : columns) {
					const double other = get(base + column);
					if (other > 0)
						std::printf(" %8.2f", quv / other);
					else
						std::printf(" %8s", "-");
				}
				std::printf("\n");
			}
		}
		std::printf("x: quv's cost divided by the other's; below 1.00 quv is faster. -: not measured, or a\n"
		            "   floor that inlined to nothing.\n"
		            "floor: quv_bench_floor, an exported function returning 0 in its own library.\n"
		            "inline: the same rule as an expression in the benchmark, inlined.\n"
		            "signed: (int32_t)(a - b) < 0 and kin; WRONG at the half-way pair (a is then earlier\n"
		            "        than b and b earlier than a); eq and ne have no such form: the plain test.\n"
		            "branchy: an RFC 1982 three-way compare (equal/less/greater/undefined) with branches.\n"
		            "floor, signed and branchy are in a library built and called like libquv.\n");
	}

private:
	double get(const std::string &name) const
	{
		const auto found = per_call_.find(name);
		return found == per_call_.end() ? 0.0 : found->second;
	}

	std::map<std::string, double> per_call_;
};

}  // namespace

int main(int argc, char **argv)
{
	// Defaults for a stable table; flags given on the command line come
	// later and win.
	std::vector<char *> args(argv, argv + argc);
	static char repetitions[] = "--benchmark_repetitions=8";
	static char min_time[] = "--benchmark_min_time=0.1" QUV_BENCH_SECONDS;
	static char interleave[] = "--benchmark_enable_random_interleaving=true";
	static char aggregates[] = "--benchmark_report_aggregates_only=true";
	args.insert(args.begin() + 1, {repetitions, min_time, interleave, aggregates});
	argc = static_cast<int>(args.size());
	args.push_back(nullptr);
	argv = args.data();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	const std::vector<Pair> predictable = predictable_pairs();
	const std::vector<Pair> adversarial = adversarial_pairs();
	register_input(inputs[0], &predictable);
	register_input(inputs[1], &adversarial);
	RatioReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	reporter.print_ratios();
	benchmark::Shutdown();
	return 0;
}
