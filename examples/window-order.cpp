// SPDX-FileCopyrightText: 2026 The quv developers
// SPDX-License-Identifier: MIT
//
// window-order BASE SERIAL...
//
// Orders serial numbers the safe way.  quv_serial_lt is no comparator for
// std::sort over arbitrary values: it is not transitive across 2^31 or
// more, and a half-way pair is incomparable both ways.  Within one window
// of fewer than 2^31 values from a known base, the forward distance from
// the base, (value - base) mod 2^32, orders them: a plain unsigned
// comparison of distances, which agrees with quv_serial_lt there.
//
// Each value must lie in the window [BASE, BASE + 2^31 - 1]; one that
// does not is refused.  Numbers are decimal, or hexadecimal with 0x.
// Exit status 0 with the ordered values, 1 when one lies outside the
// window, 2 with a usage line for bad arguments.
#include <quv/serial.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool parse_serial(const char *text, std::uint32_t &serial)
{
	if (*text < '0' || *text > '9')
		return false;  // strtoul would take a sign or spaces
	char *end = nullptr;
	errno = 0;
	const unsigned long value = std::strtoul(text, &end, 0);
	if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFul)
		return false;
	serial = static_cast<std::uint32_t>(value);
	return true;
}

// The forward distance from base, which wraps as serial numbers do.
std::uint32_t distance(std::uint32_t base, std::uint32_t value)
{
	return value - base;
}

}  // namespace

int main(int argc, char **argv)
{
	std::uint32_t base = 0;
	std::vector<std::uint32_t> values;
	bool ok = argc >= 3 && parse_serial(argv[1], base);
	for (int i = 2; ok && i < argc; ++i) {
		std::uint32_t value = 0;
		ok = parse_serial(argv[i], value);
		values.push_back(value);
	}
	if (!ok) {
		std::fprintf(stderr, "usage: window-order BASE SERIAL... (each 0 to 4294967295, or 0x...)\n");
		return 2;
	}

	for (std::uint32_t value : values) {
		// In the window: equal to the base or later, by less than 2^31.
		if (quv_serial_ge(value, base) == 0) {
			std::fprintf(stderr, "0x%08lX is outside the window from 0x%08lX\n",
			             static_cast<unsigned long>(value), static_cast<unsigned long>(base));
			return 1;
		}
	}
	std::sort(values.begin(), values.end(),
	          [base](std::uint32_t x, std::uint32_t y) { return distance(base, x) < distance(base, y); });
	for (std::uint32_t value : values)
		std::printf("0x%08lX\n", static_cast<unsigned long>(value));
	return 0;
}
