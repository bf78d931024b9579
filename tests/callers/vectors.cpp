/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// Writes the table of vectors that the callers in other languages check:
// one pair a line, "a b lt gt le ge eq ne" in decimal, each result from
// the RFC 1982 reference.  Every pair of the edge values (edges.h), then a
// sample from a fixed-seed generator, so the table is the same on every
// build.
#include "../edges.h"
#include "../rfc1982.h"

#include <cstdint>
#include <cstdio>

namespace {

void write(std::FILE *out, uint32_t a, uint32_t b)
{
	const unsigned mask = rfc1982_mask(a, b);
	std::fprintf(out, "%lu %lu", static_cast<unsigned long>(a), static_cast<unsigned long>(b));
	for (unsigned bit = 0; bit < 6; ++bit)
		std::fprintf(out, " %u", (mask >> bit) & 1U);
	std::fputc('\n', out);
}

// splitmix64, for a sample that does not depend on the C library.
uint64_t next(uint64_t &state)
{
	uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
	return z ^ (z >> 31);
}

}  // namespace

int main(int argc, char **argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
		return 2;
	}
	std::FILE *out = std::fopen(argv[1], "w");
	if (out == nullptr) {
		std::perror(argv[1]);
		return 1;
	}
	for (const uint32_t a : edges) {
		for (const uint32_t b : edges)
			write(out, a, b);
	}
	uint64_t state = 1982;
	for (int i = 0; i < 4096; ++i) {
		const uint64_t r = next(state);
		const auto a = static_cast<uint32_t>(r);
		const auto b = static_cast<uint32_t>(r >> 32);
		write(out, a, b);
		// Its half-way partner, and the pairs on either side of it.
		write(out, a, a + 0x80000000U);
		write(out, a, a + 0x7FFFFFFFU);
		write(out, a + 0x80000001U, a);
	}
	return std::fclose(out) == 0 ? 0 : 1;
}
