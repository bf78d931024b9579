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
#       what the page says of its code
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
	# The pairs that the checks try: across 0 and 2^32 - 1, none half-way
	# unless a check says so.
	pairs='{0, 1}, {1, 0}, {5, 5}, {0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu}, {0x7FFFFFFFu, 0}, {0, 0x7FFFFFFFu}, {0xFFFFFFF0u, 5}'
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
/* lt, gt, le and ge answer as quv_serial_lt, gt, le and ge on every pair. */
#define AGREE(lt, gt, le, ge) \
	for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; i++) { \
		uint32_t a = pairs[i][0], b = pairs[i][1]; \
		CHECK(lt(a, b) == quv_serial_lt(a, b) && gt(a, b) == quv_serial_gt(a, b)); \
		CHECK(le(a, b) == quv_serial_le(a, b) && ge(a, b) == quv_serial_ge(a, b)); \
	}
'
	# program NAME LANGUAGE PAGE BLOCK [FILTER]: WORK/NAME.LANGUAGE,
	# which is the prologue (C) and the text on standard input with the
	# page's block (through the awk program FILTER) in place of its line
	# "BLOCK", built and run.
	program() {
		name=$1 language=$2
		block "$3" "$4" "$work/$name.block"
		awk "${5:-1}" "$work/$name.block" >"$work/$name.code"
		{
			[ "$language" = cpp ] || printf '%s\n' "$prologue"
			awk -v code="$work/$name.code" '$0 == "BLOCK" { while ((getline line < code) > 0) print line; next } { print }'
		} >"$work/$name.$language"
		if [ "$language" = c ]; then
			"$cc" -std=c99 -Wall -Wextra -Wpedantic -Wconversion -Werror -I"$include" "$work/$name.c" "$library" -o "$work/$name"
		else
			"$cxx" -std=c++11 -Wall -Wextra -Wpedantic -Wconversion -Werror -I"$include" "$work/$name.cpp" "$library" -o "$work/$name"
		fi
		"$work/$name"
		echo "ok: $name"
	}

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
