#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# doc-blocks.sh SCENE SOURCE WORK ...: blocks of the pages that nothing
# else runs, taken by their names (tests/blocks.sh) and run in WORK as
# their readers run them.  New CMake projects use CMAKE_GENERATOR, the
# single-config generator of this build (docs.cmake), as CI's roots have
# no make.
#
#   building SOURCE WORK PYTHON MAN
#       docs/building.md's library alone, configured, built and installed
#       in a scratch copy of SOURCE (as a root shell runs it, with
#       DESTDIR, not into the system); then installed with --prefix
#       $HOME/.local, HOME being a fresh folder,
#       and the page's exports for it, after which pkg-config, the
#       README's C program by docs/migrating.md's pkg-config line and by
#       the README's CMake lines, docs/languages.md's Python declaration
#       and man must find that install
#   code SOURCE WORK CC CXX INCLUDE LIBRARY
#       docs/migrating.md's C code and the README's sorting lines, each in
#       the program it belongs to, built with warnings as errors against
#       the header in INCLUDE and LIBRARY, and run: each program checks
#       what the page says of its code; and the page's tables of what
#       each formula becomes, each row against its formula
#   tarball SOURCE WORK
#       docs/packaging.md's source tarball from a clone of SOURCE, made
#       again from the unpacked tarball, twice, with a build tree in it
#       before the second time (neither that nor the first time's tarball
#       goes in), its links as git has them; and its FetchContent lines,
#       with the tarball's file:// URL and hash filled in, in a project
#       that builds and runs the README's C program (exit status 77
#       outside a git checkout)
set -eu
scene=$1 source=$2 work=$3
shift 3
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
block() {
	sh "$source/tests/blocks.sh" extract "$source" "$@"
}
# block_root PAGE NAME FILE: the block as a root shell runs it, without
# sudo: it installs into a DESTDIR of its own here, not the system.
block_root() {
	sh "$source/tests/blocks.sh" extract-root "$source" "$@"
}
# app_project DIR LINES: the smallest CMake project that builds app.c,
# the README's C program (app-project.cmake), with the CMake lines in the
# file LINES, which take quv in; built and run.
app_project() {
	mkdir -p "$1"
	block README.md readme-use-c "$1/app.c"
	cat "$source/tests/docs/app-project.cmake" "$2" >"$1/CMakeLists.txt"
	cat "$1/CMakeLists.txt"
	cmake -S "$1" -B "$1/build"
	cmake --build "$1/build"
	out=$("$1/build/app") && [ "$out" = newer ] || fail "the README's C program, built by the lines above"
}
rm -rf "$work"
mkdir -p "$work"

case $scene in
building)
	python=$1 man=$2
	# A scratch copy: the tree's top-level entries, linked, but git and
	# the build folders (build/, _build/), the page's block's among them,
	# which must be the copy's own.
	mkdir "$work/tree"
	for entry in "$source"/* "$source"/.[!.]*; do
		case ${entry##*/} in build | _build | .git) continue ;; esac
		[ -e "$entry" ] && ln -s "$entry" "$work/tree/"
	done
	block_root docs/building.md building-library-alone "$work/library-alone.sh"
	# The folder it builds in, which the install below takes again.
	build=$(sed -n 's/^cmake -S \. -B \([^ ]*\) .*/\1/p' "$work/library-alone.sh")
	[ -n "$build" ] || fail "docs/building.md's library alone has no 'cmake -S . -B FOLDER'"
	(cd "$work/tree" && DESTDIR=$work/dest sh -ex ../library-alone.sh)
	[ -f "$work/dest/usr/local/include/quv/serial.h" ] || fail "the library alone installed no quv/serial.h"
	found=
	for library in "$work"/dest/usr/local/lib*/libquv.so.1 "$work"/dest/usr/local/lib/*/libquv.so.1; do
		[ -e "$library" ] && found=$library
	done
	[ -n "$found" ] || fail "the library alone installed no libquv.so.1"

	# The page's own words: an install with --prefix $HOME/.local, then
	# its exports, which tell the tools where it is.  The home folder is
	# a fresh one outside the build tree, whose path may hold a space, as
	# a checkout's may, where a home folder's does not (the page's plain
	# $(pkg-config ...) would split it).
	HOME=$(mktemp -d)
	export HOME
	trap 'rm -rf "$HOME"' EXIT
	(cd "$work/tree" && cmake --install "$build" --prefix "$HOME/.local")
	block docs/building.md building-home-prefix "$work/home-prefix.sh"
	cat "$work/home-prefix.sh"
	. "$work/home-prefix.sh"
	[ "$(pkg-config --variable=prefix quv)" = "$HOME/.local" ] || fail "pkg-config does not find quv in \$HOME/.local"
	block docs/migrating.md migrating-pkg-config "$work/pkg-config.sh"
	mkdir "$work/app"
	block README.md readme-use-c "$work/app/app.c"
	out=$(cd "$work/app" && sh -ex ../pkg-config.sh && ./app) && [ "$out" = newer ] ||
		fail "docs/migrating.md's pkg-config line"
	block README.md readme-use-cmake "$work/use-cmake.cmake"
	app_project "$work/app-cmake" "$work/use-cmake.cmake"
	# ctypes loads the library by its SONAME, through LD_LIBRARY_PATH.
	block docs/languages.md languages-python "$work/declaration.py"
	"$python" -c "$(cat "$work/declaration.py")
assert quv.quv_serial_lt(0, 1) == 1 and quv.quv_serial_lt(1, 0) == 0
assert quv.quv_serial_lt(0xFFFFFFFF, 0) == 1 and quv.quv_serial_lt(0, 0x80000000) == 0
assert quv.quv_serial_lt(0x80000000, 0) == 0
print('docs/languages.md: the Python declaration calls the installed library')"
	page=$("$man" -w quv_serial_lt)
	case $page in
	"$HOME/.local/share/man/"*) echo "man: $page" ;;
	*) fail "man finds quv_serial_lt at '$page', not in \$HOME/.local" ;;
	esac
	;;

code)
	cc=$1 cxx=$2 include=$3 library=$4
	LD_LIBRARY_PATH=$(dirname "$library")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
	export LD_LIBRARY_PATH
	# The pairs that the checks try: across 0 and 2^32 - 1, and half-way
	# (AGREE passes those by: a check of its own says what each formula
	# answers there).
	pairs='{0, 1}, {1, 0}, {5, 5}, {0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu}, {0x7FFFFFFFu, 0}, {0, 0x7FFFFFFFu}, {0xFFFFFFF0u, 5}, {0x80000001u, 0}, {0, 0x80000000u}, {0x80000000u, 0}, {0xFFFFFFFFu, 0x7FFFFFFFu}'
	prologue='#include <quv/serial.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static const uint32_t pairs[][2] = {'$pairs'};
#define CHECK(what) \
	do { \
		if (!(what)) { \
			printf("FAIL: %s, line %d\n", #what, __LINE__); \
			exit(1); \
		} \
	} while (0)
/* lt, gt, le and ge answer as quv_serial_lt, gt, le and ge on every pair
 * but a half-way one. */
#define AGREE(lt, gt, le, ge) \
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) { \
		uint32_t a = pairs[i][0], b = pairs[i][1]; \
		if (a - b == 0x80000000u) \
			continue; \
		CHECK(lt(a, b) == quv_serial_lt(a, b) && gt(a, b) == quv_serial_gt(a, b)); \
		CHECK(le(a, b) == quv_serial_le(a, b) && ge(a, b) == quv_serial_ge(a, b)); \
	}
'
	# build_c NAME [FLAG...]: WORK/NAME.c built with warnings as errors,
	# and FLAGs, against the header and the library.
	build_c() {
		built=$1
		shift
		"$cc" -std=c99 -Wall -Wextra -Wpedantic -Wconversion -Werror "$@" -I"$include" "$work/$built.c" "$library" -o "$work/$built"
	}
	# program NAME LANGUAGE PAGE BLOCK [FILTER]: WORK/NAME.LANGUAGE,
	# which is the prologue (C) and the text on standard input with the
	# page's block (through the awk program FILTER) in place of its line
	# "BLOCK", and each other block of PAGE named on a line "BLOCK name"
	# in place of that line, built and run.
	program() {
		name=$1 language=$2
		block "$3" "$4" "$work/$name.block"
		awk "${5:-1}" "$work/$name.block" >"$work/$name.code"
		cat >"$work/$name.text"
		for other in $(sed -n 's/^BLOCK //p' "$work/$name.text"); do
			block "$3" "$other" "$work/$other.block"
		done
		{
			[ "$language" = cpp ] || printf '%s\n' "$prologue"
			awk -v code="$work/$name.code" -v dir="$work" '
				$0 == "BLOCK" { while ((getline line < code) > 0) print line; next }
				$1 == "BLOCK" { f = dir "/" $2 ".block"; while ((getline line < f) > 0) print line; next }
				{ print }' "$work/$name.text"
		} >"$work/$name.$language"
		if [ "$language" = c ]; then
			build_c "$name"
		else
			"$cxx" -std=c++11 -Wall -Wextra -Wpedantic -Wconversion -Werror -I"$include" "$work/$name.cpp" "$library" -o "$work/$name"
		fi
		"$work/$name"
		echo "ok: $name"
	}

	# The probe, as C90, on the page's formulas, its boolean functions,
	# the macros through LT, three-way functions and names that match
	# none: each line says what the name's oracle (RFC 1982's relations,
	# and the name's answer half-way) says, and a boolean name's calls are
	# those of the page's row for it.
	block docs/migrating.md migrating-probe "$work/probe.c"
	block docs/migrating.md migrating-signed-difference "$work/probe-signed.block"
	block docs/migrating.md migrating-boolean-functions "$work/probe-boolean.block"
	block docs/migrating.md migrating-macros-through-lt "$work/probe-through-lt.block"
	block docs/migrating.md migrating-two-ranges "$work/probe-two-ranges.block"
	{
		echo '#include <stdint.h>'
		awk 'NF { sub(/[ \t]*\/\*.*/, ""); n++; printf "#define SD%d(a, b) (%s)\n", n, $0 }' "$work/probe-signed.block"
		echo '#define SB_LT(a, b) ((((a) - (b)) & 0x80000000u) != 0)'
		echo '#define SB_GT(a, b) ((((b) - (a)) & 0x80000000u) != 0)'
		echo '#define SB_LEQ(a, b) (!SB_GT(a, b))'
		echo '#define SB_GEQ(a, b) (!SB_LT(a, b))'
		cat "$work/probe-boolean.block" "$work/probe-through-lt.block"
		echo 'static int two_ranges(uint32_t a, uint32_t b)'
		echo '{'
		cat "$work/probe-two-ranges.block"
		echo '}'
		echo 'static long signed_compare(uint32_t a, uint32_t b) { return (long)(int32_t)(a - b); }'
		echo 'static int by_order(uint32_t a, uint32_t b) { return a - b == 0x80000000u ? (a < b ? -1 : 1) : two_ranges(a, b); }'
		echo 'static int plain_less(uint32_t a, uint32_t b) { return a < b; }'
		echo 'static int equal(uint32_t a, uint32_t b) { return a == b; }'
		echo 'static int unequal(uint32_t a, uint32_t b) { return a != b; }'
	} >"$work/probe-seq.h"
	# KIND NAME and how its line must start after "NAME: ".
	cat >"$work/probe-want" <<'EOF'
BOOL SD1 earlier, 1 half-way
BOOL SD2 later, 0 half-way
BOOL SD3 earlier or equal, 1 half-way
BOOL SD4 later or equal, 0 half-way
BOOL SB_LT earlier, 1 half-way
BOOL SB_GT later, 1 half-way
BOOL SB_LEQ earlier or equal, 0 half-way
BOOL SB_GEQ later or equal, 0 half-way
BOOL seq_less_than earlier, 1 half-way
BOOL seq_greater_than later, 1 half-way
BOOL LT earlier, 1 half-way
BOOL GT later, 1 half-way
BOOL LEQ earlier or equal, 0 half-way
BOOL GEQ later or equal, 0 half-way
BOOL equal equal, 0 half-way
BOOL unequal not equal, 1 half-way
THREE two_ranges a three-way function, positive half-way: RFC 1982's two ranges
THREE signed_compare a three-way function, negative half-way: the signed difference
THREE by_order a three-way function, half-way by the order of its arguments: matches none
BOOL plain_less matches none of the page's formulas; off half-way it differs from quv_serial_lt(a, b) at (0xffffffff, 0x00000000)
EOF
	awk '{ print $1 "(" $2 ")" }' "$work/probe-want" >"$work/probe-names.h"
	"$cc" -std=c90 -pedantic-errors -Wall -Wextra -Werror -DHEADER='"probe-seq.h"' -DNAMES='"probe-names.h"' \
		-I"$work" -I"$include" "$work/probe.c" "$library" -o "$work/probe"
	"$work/probe" >"$work/probe.out"
	cat "$work/probe.out"
	[ "$(wc -l <"$work/probe.out")" -eq "$(wc -l <"$work/probe-names.h")" ] || fail "the probe: not one line per name"
	while read -r kind name want; do
		[ "$(awk -v start="$name: $want" 'index($0, start) == 1' "$work/probe.out" | wc -l)" -eq 1 ] ||
			fail "the probe's line for $kind($name) does not start '$name: $want'"
	done <"$work/probe-want"
	# Each boolean line's calls are its row's in the page's table.
	awk -F ' [|] ' '
		FNR == NR {
			if ($0 ~ /^## /) probe_table = $0 == "## What the probe says"
			if (probe_table && $0 ~ /^[|] [a-z]/ && $0 !~ /^[|] the probe says/) {
				key = substr($1, 3); quv = $2; old = $3
				sub(/ [|]$/, "", old); gsub(/`/, "", quv); gsub(/`/, "", old)
				row[key] = old == "the same" ? "quv\047s answer: " quv " on every pair" \
					: quv " on every other pair; the old answer half-way: " old
				rows++
			}
			next
		}
		/ half-way/ && !/three-way/ && !/matches none/ {
			line = $0
			sub(/^[^:]*: /, "", line)
			key = line; sub(/ half-way.*/, " half-way", key)
			calls = line; sub(/^[^:]*half-way[:,] /, "", calls)
			if (!(key in row)) { print "the probe says \"" key "\", which the page has no row for: " $0; bad = 1 }
			else if (calls != row[key]) { print "the probe: " $0 "\n  the page: " row[key]; bad = 1 }
			checked++
		}
		END { if (rows != 10 || checked != 16) { print "the probe: " checked " lines checked, " rows " rows"; bad = 1 } exit bad }' \
		"$source/docs/migrating.md" "$work/probe.out" || fail "the probe's lines and the page's table of what it says"
	echo "ok: probe"

	# The probe against a C99 header of static inline helpers and bool,
	# which C90 rejects: built with the header's -std, as the page says,
	# it gives each helper's line.
	cat >"$work/probe-c99.h" <<'EOF'
#include <stdbool.h>
#include <stdint.h>
static inline bool seq_before(uint32_t a, uint32_t b) { return (int32_t)(a - b) < 0; }
static inline bool seq_after(uint32_t a, uint32_t b) { return (int32_t)(a - b) > 0; }
static inline bool seq_before_eq(uint32_t a, uint32_t b) { return !seq_after(a, b); }
static inline int32_t ts_cmp(uint32_t a, uint32_t b) { return (int32_t)(a - b); }
EOF
	cat >"$work/probe-c99-want" <<'EOF'
seq_before: earlier, 1 half-way: quv_serial_lt(a, b) on every other pair
seq_after: later, 0 half-way, quv's answer
seq_before_eq: earlier or equal, 1 half-way: quv_serial_le(a, b) on every other pair
ts_cmp: a three-way function, negative half-way: the signed difference
EOF
	awk -F: '{ print ($1 == "ts_cmp" ? "THREE(" : "BOOL(") $1 ")" }' "$work/probe-c99-want" >"$work/probe-c99-names.h"
	! "$cc" -std=c90 -pedantic-errors -Wall -Wextra -Werror -DHEADER='"probe-c99.h"' -DNAMES='"probe-c99-names.h"' \
		-I"$work" -I"$include" "$work/probe.c" "$library" -o "$work/probe-c99" 2>/dev/null ||
		fail "the probe built as C90 against a C99 header"
	"$cc" -std=c99 -pedantic-errors -Wall -Wextra -Werror -DHEADER='"probe-c99.h"' -DNAMES='"probe-c99-names.h"' \
		-I"$work" -I"$include" "$work/probe.c" "$library" -o "$work/probe-c99"
	"$work/probe-c99" >"$work/probe-c99.out"
	cat "$work/probe-c99.out"
	while IFS= read -r want; do
		[ "$(awk -v start="$want" 'index($0, start) == 1' "$work/probe-c99.out" | wc -l)" -eq 1 ] ||
			fail "the probe under -std=c99 has no line starting '$want'"
	done <"$work/probe-c99-want"
	echo "ok: probe under the header's -std"

	# The signed difference, each line a function, which the page's
	# table replaces by lt, gt, le and ge: the same answers off half-way.
	program signed-difference c docs/migrating.md migrating-signed-difference \
		'NF { printf "static int formula%d(uint32_t a, uint32_t b)\n{\n\treturn %s;\n}\n", ++n, $0 }' <<'EOF'
BLOCK

int main(void)
{
	AGREE(formula1, formula2, formula3, formula4);
	return 0;
}
EOF

	# RFC 1982's two ranges: the body of a compare(a, b), whose results
	# the page's table replaces by quv's: the same answers off half-way,
	# and half-way later both ways.
	program two-ranges c docs/migrating.md migrating-two-ranges <<'EOF'
static int compare(uint32_t a, uint32_t b)
{
BLOCK
}
#define COMPARE_LT(a, b) (compare(a, b) < 0)
#define COMPARE_GT(a, b) (compare(a, b) > 0)
#define COMPARE_LE(a, b) (compare(a, b) <= 0)
#define COMPARE_GE(a, b) (compare(a, b) >= 0)

int main(void)
{
	AGREE(COMPARE_LT, COMPARE_GT, COMPARE_LE, COMPARE_GE);
	CHECK(compare(5, 5) == 0 && compare(0, 0xFFFFFFFFu) != 0);
	CHECK(compare(0, 0x80000000u) > 0 && compare(0x80000000u, 0) > 0);
	return 0;
}
EOF

	# The four-valued function, over quv: incomparable half-way.
	program four-valued c docs/migrating.md migrating-four-valued <<'EOF'
BLOCK
#define IS(what, a, b) (order_of(a, b) == what)
#define IS_EARLIER(a, b) IS(EARLIER, a, b)
#define IS_LATER(a, b) IS(LATER, a, b)
#define EARLIER_OR_EQUAL(a, b) (IS(EARLIER, a, b) || IS(EQUAL, a, b))
#define LATER_OR_EQUAL(a, b) (IS(LATER, a, b) || IS(EQUAL, a, b))

int main(void)
{
	AGREE(IS_EARLIER, IS_LATER, EARLIER_OR_EQUAL, LATER_OR_EQUAL);
	CHECK(order_of(0, 0x80000000u) == INCOMPARABLE && order_of(0x80000000u, 0) == INCOMPARABLE);
	return 0;
}
EOF

	# The macros through LT: off half-way quv's answers; half-way LT and
	# GT both ways, LEQ and GEQ neither way.
	program macros-through-lt c docs/migrating.md migrating-macros-through-lt <<'EOF'
BLOCK

int main(void)
{
	AGREE(LT, GT, LEQ, GEQ);
	CHECK(LT(0, 0x80000000u) && LT(0x80000000u, 0) && GT(0, 0x80000000u) && GT(0x80000000u, 0));
	CHECK(!LEQ(0, 0x80000000u) && !LEQ(0x80000000u, 0) && !GEQ(0, 0x80000000u) && !GEQ(0x80000000u, 0));
	return 0;
}
EOF

	# The macros replaced, each by its own quv call: 0 half-way.
	program macros-quv c docs/migrating.md migrating-macros-quv <<'EOF'
BLOCK

int main(void)
{
	AGREE(LT, GT, LEQ, GEQ);
	CHECK(!LT(0, 0x80000000u) && !GT(0, 0x80000000u) && !LEQ(0, 0x80000000u) && !GEQ(0, 0x80000000u));
	return 0;
}
EOF

	# A three-way function's uses.  The guard: the old guard's answers on
	# every pair, half-way included, where quv_serial_lt would let the
	# pair in.
	program compare-guard c docs/migrating.md migrating-compare-guard '{ print "\t" $0 }' <<'EOF'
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
	program refuse-not-later c docs/migrating.md migrating-refuse-not-later '{ print "\t" $0 }' <<'EOF'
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

	# The refusal of what is earlier, with its own equal branch: refused
	# where the formula's "< 0" held off half-way (the same for every
	# formula there), the equal pair to its branch, the later taken, and
	# a half-way value refused, in both orders.
	program refuse-earlier c docs/migrating.md migrating-refuse-earlier '{ print "\t" $0 }' <<'EOF'
enum { REFUSED, UNCHANGED, TAKEN };

static int taken(uint32_t got, uint32_t ours)
{
BLOCK
	return TAKEN;
}

int main(void)
{
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
		uint32_t got = pairs[i][0], ours = pairs[i][1], d = got - ours;
		int want = d == 0 ? UNCHANGED : d >= 0x80000000u ? REFUSED : TAKEN;
		CHECK(taken(got, ours) == want);
	}
	CHECK(taken(0x80000000u, 0) == REFUSED && taken(0, 0x80000000u) == REFUSED && taken(7, 7) == UNCHANGED);
	CHECK(taken(0, 0xFFFFFFFFu) == TAKEN && taken(0xFFFFFFFFu, 0) == REFUSED);
	return 0;
}
EOF

	# The result as an offset: the old offset where it was in range,
	# none half-way.
	program compare-arithmetic c docs/migrating.md migrating-compare-arithmetic '{ print "\t" $0 }' <<'EOF'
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
	program compare-comparator c docs/migrating.md migrating-compare-comparator <<'EOF'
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
	program compare-public c docs/migrating.md migrating-compare-public <<'EOF'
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
		/^\| the probe says \| quv.s answer half-way \| the old answer half-way \|$/ { table = 2; next }
		/^\| a guard on a name the probe says is \| keeps the old decision \| takes quv.s \|$/ { table = 3; next }
		table && /^\|---/ { next }
		# A row of what the probe says, or of a guard: its relation by
		# RFC 1982 (ORACLE_, over d = a - b) and its answer half-way.
		table > 1 && /^\| [a-z]/ {
			row = substr($0, 3, length($0) - 4)
			n = split(row, cell, / \| /)
			if (n != 3 || cell[1] !~ /^[a-z ]+, [01] half-way$/) { print "a row of three cells: " $0 > "/dev/stderr"; exit 1 }
			for (i = 2; i <= 3; i++) { gsub(/`/, "", cell[i]); sub(/^if \(/, "", cell[i]); if (table == 3) sub(/\)$/, "", cell[i]) }
			if (table == 3) { t = cell[2]; cell[2] = cell[3]; cell[3] = t }
			if (cell[3] == "the same") cell[3] = cell[2]
			relation = cell[1]; sub(/, .*/, "", relation); gsub(/ /, "_", relation)
			h = cell[1]; sub(/^[^,]*, /, "", h); sub(/ .*/, "", h)
			printf "\t\tROW(HALF_AS(ORACLE_%s, %s), %s, %s); /* %s */\n", relation, h, cell[2], cell[3], section
			next
		}
		table == 1 && /^\| `/ {
			row = substr($0, 3, length($0) - 4)
			n = split(row, cell, / \| /)
			if (n != 3) { print "a row of three cells: " $0 > "/dev/stderr"; exit 1 }
			for (i = 1; i <= 3; i++) gsub(/`/, "", cell[i])
			if (cell[3] == "the same") cell[3] = cell[2]
			if (section ~ /^RFC 1982.s two ranges/) f = "two_ranges"
			else if (section ~ /^A three-way compare function/) f = "signed_compare"
			else if (section ~ /^The (signed difference|sign bit)$/) f = ""
			else if (table > 1) f = ""
			else { print "a table in an unknown section: " section > "/dev/stderr"; exit 1 }
			if (f != "") for (i = 1; i <= 3; i++) gsub(/compare\(/, f "(", cell[i])
			printf "\t\tROW(%s, %s, %s); /* %s */\n", cell[1], cell[2], cell[3], section
			next
		}
		{ table = 0 }' "$source/docs/migrating.md" >"$work/rows"
	cat "$work/rows"
	for section in 'What the probe says:10' 'The signed difference:4' "RFC 1982's two ranges:6" 'The sign bit:4' \
		'A three-way compare function:6' 'Roles:4'; do
		[ "$(grep -c "/\\* ${section%:*}" "$work/rows")" -eq "${section##*:}" ] ||
			fail "the page's table under '${section%:*}' has not ${section##*:} rows"
	done
	program tables c docs/migrating.md migrating-two-ranges '{ print "\t" $0 }' <<EOF2
static int two_ranges(uint32_t a, uint32_t b)
{
BLOCK
}

static int32_t signed_compare(uint32_t a, uint32_t b)
{
	return (int32_t)(a - b);
}

/* RFC 1982's relations, over d = a - b, and a half-way answer. */
#define ORACLE_earlier (d >= 0x80000001u)
#define ORACLE_later (d >= 1u && d <= 0x7FFFFFFFu)
#define ORACLE_earlier_or_equal (d == 0 || d >= 0x80000001u)
#define ORACLE_later_or_equal (d <= 0x7FFFFFFFu)
#define ORACLE_equal (d == 0)
#define ORACLE_not_equal (d != 0)
#define HALF_AS(oracle, h) (d == 0x80000000u ? (h) : (oracle))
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
		uint32_t a = pairs[i][0], b = pairs[i][1], d = a - b;
$(cat "$work/rows")
	}
	return 0;
}
EOF2

	# A qsort and bsearch comparator over by_distance, by a file-static
	# base: segments across the wrap sort by their distance from it, and
	# each is found, one 2^31 from another among them.
	program compare-qsort c docs/migrating.md migrating-compare-qsort <<'EOF2'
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
	block docs/migrating.md migrating-compare-deprecated "$work/deprecated.block"
	{
		echo '#include <stdint.h>'
		cat "$work/deprecated.block"
		echo 'int main(void) { return seq_compare(0, 0x80000000u) < 0 ? 0 : 1; }'
	} >"$work/deprecated.c"
	block docs/migrating.md migrating-compare-public "$work/public.block"
	cat "$work/public.block" >>"$work/deprecated.c"
	! build_c deprecated 2>"$work/deprecated.out" || fail "a call of the deprecated seq_compare built under -Werror"
	cat "$work/deprecated.out"
	grep -q 'deprecated' "$work/deprecated.out" || fail "no word of deprecation"
	build_c deprecated -Wno-error=deprecated-declarations
	"$work/deprecated"
	echo "ok: deprecated"

	# The deprecated static inline definition, in a C99 header after the
	# page's macro: by GCC and by Clang, each there is, the header alone
	# builds under -Werror, a call of it fails with a word of deprecation,
	# and builds with deprecated-declarations not an error.
	block docs/migrating.md migrating-deprecated-definition "$work/deprecated-definition.block"
	{
		echo '#include <stdint.h>'
		sed -n '/^#if/,/^#endif/p' "$work/deprecated.block"
		cat "$work/deprecated-definition.block"
	} >"$work/deprecated-inline.h"
	printf '#include "deprecated-inline.h"\nint main(void) { return 0; }\n' >"$work/deprecated-header.c"
	printf '#include "deprecated-inline.h"\nint main(void) { return seq_before(0, 0x80000000u) ? 0 : 1; }\n' \
		>"$work/deprecated-inline.c"
	compilers=$cc
	for other in gcc clang; do
		command -v "$other" >/dev/null 2>&1 && compilers="$compilers $other"
	done
	for compiler in $compilers; do
		# The work folder apart from the flags: its path may hold a space.
		flags="-std=c99 -Wall -Wextra -Wpedantic -Wconversion -Werror"
		# shellcheck disable=SC2086
		"$compiler" $flags -I "$work" "$work/deprecated-header.c" -o "$work/deprecated-header" ||
			fail "the deprecated definition's header under $compiler -Werror"
		# shellcheck disable=SC2086
		! "$compiler" $flags -I "$work" "$work/deprecated-inline.c" -o "$work/deprecated-inline" 2>"$work/deprecated-inline.out" ||
			fail "a call of the deprecated seq_before built under $compiler -Werror"
		cat "$work/deprecated-inline.out"
		grep -q 'deprecated' "$work/deprecated-inline.out" || fail "no word of deprecation from $compiler"
		# shellcheck disable=SC2086
		"$compiler" $flags -I "$work" -Wno-error=deprecated-declarations "$work/deprecated-inline.c" -o "$work/deprecated-inline"
		"$work/deprecated-inline"
		echo "ok: deprecated definition, $compiler"
	done

	# The include alone, at the top of a file that calls quv.
	prologue=
	program include c docs/migrating.md migrating-include <<'EOF'
BLOCK

int main(void)
{
	return quv_serial_lt(0xFFFFFFFFu, 0) == 1 ? 0 : 1;
}
EOF

	# The README's sorting lines, on a window across the wrap.
	program sort-window cpp README.md readme-sort-window <<'EOF'
#include <quv/serial.h>

#include <algorithm>
#include <cstdint>
#include <vector>

static void sort_window(std::vector<std::uint32_t> &v, std::uint32_t base)
{
BLOCK
}

int main()
{
	std::vector<std::uint32_t> v = {5, 0xFFFFFFFFu, 0x10, 0xFFFFFFF0u, 0};
	const std::vector<std::uint32_t> sorted = {0xFFFFFFF0u, 0xFFFFFFFFu, 0, 5, 0x10};
	sort_window(v, 0xFFFFFFF0u);
	return v == sorted ? 0 : 1;
}
EOF
	;;

tarball)
	git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1 || {
		echo "not a git checkout: skipped"
		exit 77
	}
	git clone -q "$source" "$work/clone"
	block docs/packaging.md packaging-source-tarball "$work/source-tarball.sh"
	block docs/packaging.md packaging-tarball-again "$work/tarball-again.sh"
	(cd "$work/clone" && sh -ex ../source-tarball.sh)
	(cd "$work/clone/dist" && sh -ex ../../tarball-again.sh)
	tarball=$(ls "$work"/clone/dist/quv-*.tar.gz)
	tree=${tarball%.tar.gz}
	mkdir -p "$tree/build/inside/CMakeFiles"
	: >"$tree/build/inside/CMakeCache.txt"
	echo "not a source" >"$tree/build/inside/object.o"
	(cd "$work/clone/dist" && sh -ex ../../tarball-again.sh)
	git -C "$work/clone" ls-files -s >"$work/index"
	sed -n 's/^120000 [0-9a-f]* [0-9]*[[:space:]]//p' "$work/index" >"$work/links"
	while IFS= read -r link; do
		[ "$(readlink "$tree/$link")" = "$(readlink "$work/clone/$link")" ] ||
			fail "the tarball's $link is not the link that git tracks"
		echo "$link -> $(readlink "$tree/$link")"
	done <"$work/links"
	hash=$(sha256sum "$tarball" | cut -d ' ' -f 1)
	# The reader's URL and hash in place of the page's dots and <version>.
	block docs/packaging.md packaging-fetchcontent "$work/fetchcontent.cmake"
	# (Quoted, for a path with a space, which would make it a list of two;
	# CMake takes a file:// URL's path as it is, not %-decoded.)
	sed -e "s|URL https://[^ ]*/quv-[^ ]*\.tar\.gz|URL \"file://$tarball\"|" \
		-e "s|SHA256=\.\.\.|SHA256=$hash|" "$work/fetchcontent.cmake" >"$work/filled-in.cmake"
	grep -q "URL \"file://" "$work/filled-in.cmake" && ! grep -q 'SHA256=\.\.\.' "$work/filled-in.cmake" ||
		fail "docs/packaging.md's FetchContent lines have no https URL and SHA256=... to fill in"
	app_project "$work/app" "$work/filled-in.cmake"
	;;

*)
	echo "usage: doc-blocks.sh building|code|tarball SOURCE WORK ..." >&2
	exit 2
	;;
esac
