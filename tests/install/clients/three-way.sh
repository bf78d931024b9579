#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# three-way.sh SOURCE WORK PKG_CONFIG_DIR: docs/migrating.md's code for
# the uses of a three-way compare function, each block in the program it
# belongs to, built with warnings as errors against the quv whose quv.pc
# lies in PKG_CONFIG_DIR, and run: each program checks what the page says
# of its code, against the old use it replaces, on pairs across 0 and
# 2^32 - 1 and half-way; and the page's tables of what each formula
# becomes, each row checked against its formula on those pairs.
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

static const uint32_t pairs[][2] = {{0, 1}, {1, 0}, {5, 5}, {0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu}, {0x7FFFFFFFu, 0}, {0, 0x7FFFFFFFu}, {0xFFFFFFF0u, 5}, {0x80000001u, 0}, {0, 0x80000000u}, {0x80000000u, 0}, {0xFFFFFFFFu, 0x7FFFFFFFu}};
#define CHECK(what) \
	do { \
		if (!(what)) { \
			printf("FAIL: %s, line %d\n", #what, __LINE__); \
			exit(1); \
		} \
	} while (0)
'
# build NAME [FLAG...]: WORK/NAME.c built with warnings as errors, and
# FLAGs.
build() {
	name=$1
	shift
	# shellcheck disable=SC2046
	cc -std=c99 -Wall -Wextra -Wpedantic -Wconversion -Werror "$@" "$work/$name.c" $(pkg-config --cflags --libs quv) \
		-Wl,-rpath,"$(pkg-config --variable=libdir quv)" -o "$work/$name"
}
# program NAME BLOCK [FILTER [FLAG...]]: WORK/NAME.c, the prologue and
# the text on standard input with the page's block (through the awk
# program FILTER) in place of its line "BLOCK", and each other block
# named on a line "BLOCK name", built with FLAGs and run.
program() {
	name=$1
	sh "$source/tests/blocks.sh" extract "$source" docs/migrating.md "$2" "$work/$name.block"
	awk "${3:-1}" "$work/$name.block" >"$work/$name.code"
	shift $(($# < 3 ? $# : 3))
	cat >"$work/$name.text"
	for other in $(sed -n 's/^BLOCK //p' "$work/$name.text"); do
		sh "$source/tests/blocks.sh" extract "$source" docs/migrating.md "$other" "$work/$other.block"
	done
	{
		printf '%s\n' "$prologue"
		awk -v code="$work/$name.code" -v dir="$work" '
			$0 == "BLOCK" { while ((getline line < code) > 0) print line; next }
			$1 == "BLOCK" { f = dir "/" $2 ".block"; while ((getline line < f) > 0) print line; next }
			{ print }' "$work/$name.text"
	} >"$work/$name.c"
	build "$name" "$@"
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

# The refusal of what is not later: the two ranges' "<= 0" on every
# pair but a half-way one, which it let in and the refusal keeps out, in
# both orders.
program refuse-not-later migrating-refuse-not-later '{ print "\t" $0 }' <<'EOF'
enum { REFUSED, TAKEN };

static int taken(uint32_t got, uint32_t ours)
{
BLOCK
	return TAKEN;
}

static int old_taken(uint32_t got, uint32_t ours)
{
	if (got == ours)
		return REFUSED;
	if ((got < ours && ours - got < 0x80000000u) || (got > ours && got - ours > 0x80000000u))
		return REFUSED;
	return TAKEN;
}

int main(void)
{
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		uint32_t got = pairs[i][0], ours = pairs[i][1];
		if (got - ours != 0x80000000u)
			CHECK(taken(got, ours) == old_taken(got, ours));
	}
	CHECK(taken(0x80000000u, 0) == REFUSED && taken(0, 0x80000000u) == REFUSED);
	CHECK(old_taken(0x80000000u, 0) == TAKEN && old_taken(0, 0x80000000u) == TAKEN);
	CHECK(taken(1, 0) == TAKEN && taken(0, 0xFFFFFFFFu) == TAKEN);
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

# The page's tables of what each formula becomes: on every pair, the
# last column (the old answer half-way) answers as the formula, and off
# half-way the middle column (quv's answer) does too.  Each row is taken
# from the page, its compare the section's own: the two ranges' block,
# or the signed difference for a three-way function; the sign bit's
# macros written out.
awk '
	/^## / { section = substr($0, 4); table = 0; next }
	/^\| (formula|use) \| quv.s answer half-way \| the old answer half-way \|$/ { table = 1; next }
	table && /^\|---/ { next }
	table && /^\| `/ {
		row = substr($0, 3, length($0) - 4)
		n = split(row, cell, / \| /)
		if (n != 3) { print "a row of three cells: " $0 > "/dev/stderr"; exit 1 }
		for (i = 1; i <= 3; i++) gsub(/`/, "", cell[i])
		if (cell[3] == "the same") cell[3] = cell[2]
		if (section ~ /^RFC 1982.s two ranges/) f = "two_ranges"
		else if (section ~ /^A three-way compare function/) f = "signed_compare"
		else if (section ~ /^The (signed difference|sign bit)$/) f = ""
		else { print "a table in an unknown section: " section > "/dev/stderr"; exit 1 }
		if (f != "") for (i = 1; i <= 3; i++) gsub(/compare\(/, f "(", cell[i])
		printf "\t\tROW(%s, %s, %s); /* %s */\n", cell[1], cell[2], cell[3], section
		next
	}
	{ table = 0 }' "$source/docs/migrating.md" >"$work/rows"
cat "$work/rows"
for section in 'The signed difference:4' "RFC 1982's two ranges:6" 'The sign bit:4' 'A three-way compare function:6'; do
	[ "$(grep -c "/\\* ${section%:*}" "$work/rows")" -eq "${section##*:}" ] || {
		echo "FAIL: the page's table under '${section%:*}' has not ${section##*:} rows" >&2
		exit 1
	}
done
program tables migrating-two-ranges '{ print "\t" $0 }' <<EOF2
static int two_ranges(uint32_t a, uint32_t b)
{
BLOCK
}

static int32_t signed_compare(uint32_t a, uint32_t b)
{
	return (int32_t)(a - b);
}

#define LT(a, b) ((((a) - (b)) & 0x80000000u) != 0)
#define GT(a, b) ((((b) - (a)) & 0x80000000u) != 0)
#define LEQ(a, b) (!GT(a, b))
#define GEQ(a, b) (!LT(a, b))
#define ROW(formula, quv, old) \\
	do { \\
		if ((old) != (formula) || (a - b != 0x80000000u && (quv) != (formula))) { \\
			printf("FAIL: %s | %s | %s with a = 0x%08lx, b = 0x%08lx\n", #formula, #quv, #old, (unsigned long)a, \\
			       (unsigned long)b); \\
			exit(1); \\
		} \\
	} while (0)

int main(void)
{
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		uint32_t a = pairs[i][0], b = pairs[i][1];
$(cat "$work/rows")
	}
	return 0;
}
EOF2

# A qsort and bsearch comparator over by_distance, by a file-static
# base: segments across the wrap sort by their distance from it, and
# each is found, one 2^31 from another among them.
program compare-qsort migrating-compare-qsort <<'EOF2'
BLOCK migrating-compare-comparator
BLOCK

int main(void)
{
	struct seg segs[] = {{0x10}, {0x7FFFFFF0u}, {0xFFFFFFF8u}, {0}, {0xFFFFFFF0u}};
	static const uint32_t sorted[] = {0xFFFFFFF0u, 0xFFFFFFF8u, 0, 0x10, 0x7FFFFFF0u};
	size_t n = sizeof segs / sizeof segs[0];

	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		struct seg x = {pairs[i][0]}, y = {pairs[i][1]};
		seg_base = pairs[i][1];
		CHECK(seg_order(&y, &x) <= 0 && seg_order(&x, &y) == -seg_order(&y, &x));
	}
	seg_base = 0xFFFFFFF0u;
	qsort(segs, n, sizeof segs[0], seg_order);
	for (size_t i = 0; i < n; i++) {
		struct seg key = {sorted[i]};
		CHECK(segs[i].seq == sorted[i]);
		CHECK(bsearch(&key, segs, n, sizeof segs[0], seg_order) == &segs[i]);
	}
	return 0;
}
EOF2

# The public function, deprecated in its header: a call of it fails to
# build under -Werror, and builds with deprecated-declarations not an
# error.
sh "$source/tests/blocks.sh" extract "$source" docs/migrating.md migrating-compare-deprecated "$work/deprecated.block"
{
	echo '#include <stdint.h>'
	cat "$work/deprecated.block"
	echo 'int main(void) { return seq_compare(0, 0x80000000u) < 0 ? 0 : 1; }'
} >"$work/deprecated.c"
sh "$source/tests/blocks.sh" extract "$source" docs/migrating.md migrating-compare-public "$work/public.block"
cat "$work/public.block" >>"$work/deprecated.c"
if build deprecated 2>"$work/deprecated.out"; then
	echo "FAIL: a call of the deprecated seq_compare built under -Werror" >&2
	exit 1
fi
cat "$work/deprecated.out"
grep -q 'deprecated' "$work/deprecated.out" || {
	echo "FAIL: no word of deprecation" >&2
	exit 1
}
build deprecated -Wno-error=deprecated-declarations
"$work/deprecated"
echo "ok: deprecated"
