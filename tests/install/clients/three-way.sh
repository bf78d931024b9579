#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# three-way.sh SOURCE WORK PKG_CONFIG_DIR: docs/migrating.md's code for
# the uses of a three-way compare function, each block in the program it
# belongs to, built with warnings as errors against the quv whose quv.pc
# lies in PKG_CONFIG_DIR, and run: each program checks what the page says
# of its code, against the old use it replaces, on pairs across 0 and
# 2^32 - 1 and half-way.
set -eu
source=$1 work=$2
PKG_CONFIG_PATH=$3
export PKG_CONFIG_PATH
rm -rf "$work"
mkdir -p "$work"
prologue='#include <quv/serial.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static const uint32_t pairs[][2] = {{0, 1}, {1, 0}, {5, 5}, {0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu}, {0x7FFFFFFFu, 0}, {0, 0x7FFFFFFFu}, {0xFFFFFFF0u, 5}, {0, 0x80000000u}, {0x80000000u, 0}};
#define CHECK(what) \
	do { \
		if (!(what)) { \
			printf("FAIL: %s, line %d\n", #what, __LINE__); \
			exit(1); \
		} \
	} while (0)
'
# program NAME BLOCK [FILTER]: WORK/NAME.c, the prologue and the text on
# standard input with the page's block (through the awk program FILTER)
# in place of its line "BLOCK", built and run.
program() {
	name=$1
	sh "$source/tests/blocks.sh" extract "$source" docs/migrating.md "$2" "$work/$name.block"
	awk "${3:-1}" "$work/$name.block" >"$work/$name.code"
	{
		printf '%s\n' "$prologue"
		awk -v code="$work/$name.code" '$0 == "BLOCK" { while ((getline line < code) > 0) print line; next } { print }'
	} >"$work/$name.c"
	# shellcheck disable=SC2046
	cc -std=c99 -Wall -Wextra -Wpedantic -Wconversion -Werror "$work/$name.c" $(pkg-config --cflags --libs quv) \
		-Wl,-rpath,"$(pkg-config --variable=libdir quv)" -o "$work/$name"
	"$work/$name"
	echo "ok: $name"
}

# A three-way function's uses.  The guard: the old guard's answers on
# every pair, half-way included, where quv_serial_lt would let the
# pair in.
program compare-guard migrating-compare-guard '{ print "\t" $0 }' <<'EOF'
static int guarded(uint32_t seq, uint32_t una)
{
BLOCK
	return 1;
}

static int old_guarded(uint32_t seq, uint32_t una)
{
	return (int32_t)(seq - una) < 0 ? 0 : 1;
}

int main(void)
{
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++)
		CHECK(guarded(pairs[i][0], pairs[i][1]) == old_guarded(pairs[i][0], pairs[i][1]));
	CHECK(!guarded(0x80000000u, 0) && !guarded(0, 0x80000000u) && !old_guarded(0x80000000u, 0));
	CHECK(!quv_serial_lt(0x80000000u, 0) && !quv_serial_lt(0, 0x80000000u));
	return 0;
}
EOF

# The result as an offset: the old offset where it was in range,
# none half-way.
program compare-arithmetic migrating-compare-arithmetic '{ print "\t" $0 }' <<'EOF'
static uint32_t at(uint32_t seq, uint32_t base, uint32_t len)
{
	uint32_t offset;
BLOCK
	return offset + 1;
}

static uint32_t old_at(uint32_t seq, uint32_t base, uint32_t len)
{
	int32_t offset = (int32_t)(seq - base);
	if (offset < 0 || offset > (int32_t)len)
		return 0;
	return (uint32_t)offset + 1;
}

int main(void)
{
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		CHECK(at(pairs[i][0], pairs[i][1], 0x10) == old_at(pairs[i][0], pairs[i][1], 0x10));
		CHECK(at(pairs[i][0], pairs[i][1], 0x7FFFFFFFu) == old_at(pairs[i][0], pairs[i][1], 0x7FFFFFFFu));
	}
	CHECK(at(3, 0xFFFFFFFEu, 0x10) == 6 && at(0x80000000u, 0, 0x7FFFFFFFu) == 0);
	return 0;
}
EOF

# The comparator: an answer for every pair, one order from the base,
# across the wrap and around the whole circle.
program compare-comparator migrating-compare-comparator <<'EOF'
BLOCK

int main(void)
{
	static const uint32_t circle[] = {0, 0x40000000u, 0x80000000u, 0xC0000000u, 0xFFFFFFFFu};
	CHECK(by_distance(0xFFFFFFF0u, 0xFFFFFFFFu, 0) < 0 && by_distance(0xFFFFFFF0u, 5, 0xFFFFFFF8u) > 0);
	CHECK(by_distance(0xFFFFFFF0u, 7, 7) == 0);
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		uint32_t a = pairs[i][0], b = pairs[i][1];
		CHECK(by_distance(b, b, a) <= 0 && by_distance(b, a, b) == -by_distance(b, b, a));
	}
	for (size_t i = 0; i + 1 < sizeof circle / sizeof circle[0]; i++)
		CHECK(by_distance(0, circle[i], circle[i + 1]) < 0 && by_distance(0, circle[i + 1], circle[i]) > 0);
	return 0;
}
EOF

# The public function kept: the old answers, the sign of the signed
# difference, on every pair, and earlier both ways half-way.
program compare-public migrating-compare-public <<'EOF'
BLOCK
#define CMP_LT(a, b) (seq_compare(a, b) < 0)
#define CMP_GT(a, b) (seq_compare(a, b) > 0)
#define CMP_LE(a, b) (seq_compare(a, b) <= 0)
#define CMP_GE(a, b) (seq_compare(a, b) >= 0)

int main(void)
{
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		uint32_t a = pairs[i][0], b = pairs[i][1];
		if (a - b == 0x80000000u)
			continue;
		CHECK(CMP_LT(a, b) == quv_serial_lt(a, b) && CMP_GT(a, b) == quv_serial_gt(a, b));
		CHECK(CMP_LE(a, b) == quv_serial_le(a, b) && CMP_GE(a, b) == quv_serial_ge(a, b));
	}
	CHECK(seq_compare(0, 0x80000000u) < 0 && seq_compare(0x80000000u, 0) < 0 && seq_compare(9, 9) == 0);
	return 0;
}
EOF
