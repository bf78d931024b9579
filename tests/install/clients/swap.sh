#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# swap.sh SOURCE WORK PKG_CONFIG_DIR CXX: docs/migrating.md's lines on
# two clients of the shapes of real stacks, rx/ and sg/ beside this file
# (their *.mk is their Makefile), against the quv whose quv.pc lies in
# PKG_CONFIG_DIR; each in a folder of WORK, built by its Makefile, C90
# with -pedantic-errors -Werror by cc, as its Makefile sets (C++, the
# header's extern "C", by CXX):
#   rx  prefixed macros by the sign bit in a private header inside
#       extern "C", used in two files: the page's negation searches and
#       its listing of the lines to read must list what the markers in
#       its files say ("negation", "site"); the page's half-way test, with
#       rx's names put in, and rx's own suites fail with the old macros on
#       exactly the calls that the page and the markers ("changes") say;
#       then the swap: the page's macros and include in the header, the
#       negations rewritten (rx-quv.diff), the page's Makefile lines:
#       every case passes, the programs run by their rpath, the header
#       compiles as C++, and make stops where pkg-config finds no quv;
#   sg  a public three-way function in a static library: its suites fail
#       with the old function on the "changes" cases alone, and UBSan
#       reports its negation half-way in one argument order alone; then
#       the swap (sg-quv.diff, by the page's three-way table) and the
#       page's Makefile lines with $(LDLIBS) after libsg.a: every case
#       passes, and both programs that link libsg.a run, linked with
#       Debian's --as-needed as it is; with -lquv in LDFLAGS they do not
#       link;
#   bf  boolean comparison functions, two public and two file-static,
#       negated by == BF_FALSE, with cmocka's cases, one program of them
#       linked with the linker's --wrap of a comparison, which it mocks:
#       its cases fail with the old functions on the "changes" cases
#       alone; then the swap by role (bf-quv.diff: the public functions
#       kept, deprecated, the mock following the call the guard now
#       makes) and the page's Makefile lines: every case passes, the
#       programs run by their rpath, the header compiles as C++, and the
#       mock as it was takes no call and fails;
#   zs  RFC 1982's two ranges in a static three-way function, built by
#       autoconf (configure.ac, a Makefile.in of its own rules, no
#       automake): its suite, which asserts the old half-way answers,
#       passes; then the swap (zs-quv.diff: PKG_CHECK_MODULES behind
#       --with-quv): configured with PKG_CONFIG_PATH and an rpath in
#       LDFLAGS, every case passes and the program runs by its rpath;
#       --with-quv=no builds the old function, which fails the "changes"
#       cases alone; --with-quv where pkg-config finds no quv stops
#       configure.
# bf needs cmocka (Debian's libcmocka-dev); zs autoreconf, which runs
# aclocal, and pkg.m4 (Debian's autoconf, automake and pkgconf).
set -eu
source=$1 work=$2 pkgconfig=$3 cxx=$4
clients=$source/tests/install/clients
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
block() {
	sh "$source/tests/blocks.sh" extract "$source" docs/migrating.md "$1" "$work/blocks/$1"
}
# The page's $(shell pkg-config ...) lines, as a Makefile takes them,
# split a path that holds a space, as a reader's home folder does not: a
# prefix whose path holds one (a checkout in "My Projects") is reached by
# a link without, through a copy of its quv.pc.
case $pkgconfig in
*' '*)
	link=$(mktemp -d)
	trap 'rm -rf "$link"' EXIT
	ln -s "$(PKG_CONFIG_PATH=$pkgconfig pkg-config --variable=prefix quv | sed 's/\\ / /g')" "$link/prefix"
	mkdir "$link/pkgconfig"
	sed "s|^prefix=.*|prefix=$link/prefix|" "$pkgconfig/quv.pc" >"$link/pkgconfig/quv.pc"
	pkgconfig=$link/pkgconfig
	;;
esac
rm -rf "$work"
mkdir -p "$work/blocks" "$work/empty"
printf '#include <setjmp.h>\n#include <stdarg.h>\n#include <stddef.h>\n#include <cmocka.h>\n' |
	cc -E -x c - >/dev/null 2>&1 || fail "bf's cases need cmocka.h (Debian's libcmocka-dev)"
command -v autoreconf >/dev/null && command -v aclocal >/dev/null ||
	fail "zs needs autoreconf and aclocal (Debian's autoconf and automake)"
for name in migrating-find-negations migrating-find-negations-own migrating-list-sites migrating-macros-quv \
	migrating-include migrating-halfway-test migrating-halfway-main migrating-makefile migrating-makefile-rpath \
	migrating-makefile-home migrating-compare-stored; do
	block $name
done
blocks=$work/blocks
unset PKG_CONFIG_PATH PKG_CONFIG_LIBDIR

# client NAME FOLDER: a fresh copy of the client NAME in WORK/FOLDER, its
# Makefile in place (NAME.mk, where it has one), in a git repository of
# its own.
client() {
	rm -rf "${work:?}/$2"
	cp -R "$clients/$1" "$work/$2"
	[ ! -e "$work/$2/$1.mk" ] || mv "$work/$2/$1.mk" "$work/$2/Makefile"
	rm -f "$work/$2/$1-quv.diff"
	git -C "$work/$2" init -q
	git -C "$work/$2" add .
}
# marked FOLDER PATTERN: FILE:LINE of each line of the client's files
# whose marker comment matches PATTERN, sorted.
marked() {
	(cd "$work/$1" && grep -nE "$2" ./*.c ./*.h | sed 's/^\.\///; s/^\([^:]*:[0-9]*\):.*/\1/' | LC_ALL=C sort)
}
# search FOLDER SCRIPT: FILE:LINE of each line that the page's search
# SCRIPT lists in the client, sorted.
search() {
	(cd "$work/$1" && sh -e "$2") >"$work/found" || fail "$2 failed in $1"
	cat "$work/found" >&2
	sed 's/^\([^:]*:[0-9]*\):.*/\1/' "$work/found" | LC_ALL=C sort
}
# same WHAT WANT GOT
same() {
	[ "$2" = "$3" ] || fail "$1: got
$3
not
$2"
	echo "ok: $1 ($(printf '%s' "$2" | grep -c '') lines)"
}
# own NAME: a page block with the client rx's names put in, as the page
# says: the prefix RX_SEQ_ in place of MY_SEQ_ or before the bare names,
# and rx's header in place of seq.h.
own() {
	sed -E -e 's/MY_SEQ_/RX_SEQ_/g' -e 's/(^|[^[:alnum:]_])(LT|GT|LEQ|GEQ|BETWEEN)\(/\1RX_SEQ_\2(/g' \
		-e 's/"seq\.h"/"rx_seq.h"/' "$blocks/$1"
}
# failures FOLDER: the failures that the client's runner printed (its
# output in WORK/FOLDER.out), sorted: the case for its own suites, the
# macro for the page's test.
failures() {
	sed -n -e 's/^FAIL: //p' -e 's/^RX_SEQ_\([A-Z]*\)(.* with a = .*/\1/p' "$work/$1.out" | LC_ALL=C sort
}
# changes FOLDER: the cases marked "changes" in the client's suites, and,
# for rx, the macros that the page says the sign bit answers otherwise,
# once for each of the test's four pairs, sorted.
changes() {
	{
		grep -h 'changes \*/' "$work/$1"/*_tests.c | sed 's/.*check("\([^"]*\)".*/\1/'
		case $1 in
		rx-*)
			for macro in LT GT; do
				printf '%s\n%s\n%s\n%s\n' $macro $macro $macro $macro
			done
			;;
		esac
	} | LC_ALL=C sort
}
# cmocka_failures FOLDER: the cases that cmocka reported failed in the
# client's output, once each, sorted.
cmocka_failures() {
	sed -n 's/^\[  FAILED  \] \([[:alnum:]_]*\)$/\1/p' "$work/$1.out" | LC_ALL=C sort -u
}
# cmocka_changes FOLDER: the cases that the client's lists of cmocka
# cases mark "changes", sorted.
cmocka_changes() {
	grep -h 'changes \*/' "$work/$1"/*_tests.c | sed 's/.*cmocka_unit_test(\([[:alnum:]_]*\)).*/\1/' | LC_ALL=C sort
}
# check_run FOLDER WANT [HOW]: run the client's check target (make), which
# must fail on the cases WANT lists or, when WANT is empty, pass; HOW
# reads the failures from its output (failures, or cmocka_failures).
check_run() {
	status=0
	(cd "$work/$1" && make check) >"$work/$1.out" 2>&1 || status=$?
	cat "$work/$1.out" >&2
	same "$1: failures" "$2" "$(${3:-failures} "$1")"
	if [ -n "$2" ] && [ $status -eq 0 ]; then
		fail "$1: make check passed with failures"
	elif [ -z "$2" ] && [ $status -ne 0 ]; then
		fail "$1: make check failed ($status)"
	fi
}
# halfway FOLDER: the page's half-way test, rx's names put in, as a suite
# of the runner and on its own, with the page's main beside it.
halfway() {
	own migrating-halfway-test >"$work/$1/halfway.c"
	cp "$blocks/migrating-halfway-main" "$work/$1/halfway_main.c"
	echo 'RX_SUITE(halfway_test)' >>"$work/$1/rx_suites.h"
	sed 's/^TEST_OBJS = /TEST_OBJS = halfway.o /' "$work/$1/Makefile" >"$work/$1/Makefile.new"
	mv "$work/$1/Makefile.new" "$work/$1/Makefile"
	grep -q '^TEST_OBJS = halfway.o ' "$work/$1/Makefile" || fail "rx's Makefile has no TEST_OBJS line"
}
# makefile FOLDER: the page's Makefile lines, and its rpath line, below
# the Makefile's own settings.
makefile() {
	{
		echo
		cat "$blocks/migrating-makefile" "$blocks/migrating-makefile-rpath"
	} >>"$work/$1/Makefile"
}

# rx, as it is: the searches.
client rx rx-old
negations=$(marked rx-old 'negation \*/$')
same "the page's negation search" "$negations" "$(search rx-old "$blocks/migrating-find-negations")"
own migrating-find-negations-own >"$work/find-own.sh"
cat "$work/find-own.sh"
same "the page's negation search, narrowed to rx's names" "$negations" "$(search rx-old "$work/find-own.sh")"
own migrating-list-sites >"$work/list-sites.sh"
cat "$work/list-sites.sh"
same "the page's listing of the lines to read" "$(marked rx-old 'site( negation)? \*/$')" \
	"$(search rx-old "$work/list-sites.sh")"

# rx with its old macros: the half-way test and rx's own suites.
halfway rx-old
check_run rx-old "$(changes rx-old)"
(cd "$work/rx-old" && cc -std=c90 -pedantic-errors -Wall -Wextra -Werror halfway.c halfway_main.c -o halfway)
status=0
"$work/rx-old/halfway" >"$work/rx-old.out" || status=$?
same "the page's half-way test on its own, with the old macros" \
	"$(printf '%s\n' LT LT LT LT GT GT GT GT | LC_ALL=C sort)" "$(failures rx-old)"
[ $status -ne 0 ] || fail "the half-way test on its own exited 0 with failures"

# rx swapped: the page's include above the header's extern "C", with its
# other includes; the page's macros, rx's names put in, in place of its
# four; the negations rewritten; the page's Makefile lines.
client rx rx-quv
header=$work/rx-quv/rx_seq.h
own migrating-macros-quv >"$work/macros"
awk -v include="$blocks/migrating-include" -v macros="$work/macros" '
	/^#include / { last = NR }
	{ line[NR] = $0 }
	END {
		for (i = 1; i <= NR; i++) {
			if (line[i] ~ /^#define RX_SEQ_(LT|GT|LEQ|GEQ)\(/) {
				if (!done) while ((getline l < macros) > 0) print l
				done = 1
				continue
			}
			print line[i]
			if (i == last) while ((getline l < include) > 0) print l
		}
	}' "$header" >"$header.new"
mv "$header.new" "$header"
cat "$header"
grep -q 'quv_serial_lt' "$header" || fail "the page's macros are not in rx's header"
git -C "$work/rx-quv" apply "$clients/rx/rx-quv.diff"
halfway rx-quv
{
	echo
	cat "$blocks/migrating-makefile"
} >>"$work/rx-quv/Makefile"
# Where pkg-config finds no quv, make stops, saying so, and make clean
# still cleans.
status=0
(cd "$work/rx-quv" && PKG_CONFIG_LIBDIR=$work/empty make) >"$work/not-found.out" 2>&1 || status=$?
cat "$work/not-found.out"
[ $status -ne 0 ] && grep -q 'pkg-config found no quv' "$work/not-found.out" ||
	fail "make went on where pkg-config found no quv"
touch "$work/rx-quv/rx_input.o"
(cd "$work/rx-quv" && PKG_CONFIG_LIBDIR=$work/empty make clean) || fail "make clean stopped where pkg-config found no quv"
[ ! -e "$work/rx-quv/rx_input.o" ] || fail "make clean left rx_input.o"
echo "ok: without quv, make stops and make clean cleans"
# Built, then the rpath line added: make has nothing to do; the page's
# fresh build, with quv.pc in HOME/.local as the block has it, links it.
PKG_CONFIG_PATH=$pkgconfig
export PKG_CONFIG_PATH
(cd "$work/rx-quv" && make) >&2
cat "$blocks/migrating-makefile-rpath" >>"$work/rx-quv/Makefile"
(cd "$work/rx-quv" && make -q rx_runner) || fail "make links rx_runner again for the rpath line"
mkdir -p "$work/home/.local/lib/pkgconfig"
cp "$pkgconfig/quv.pc" "$work/home/.local/lib/pkgconfig/"
(cd "$work/rx-quv" && unset PKG_CONFIG_PATH && HOME=$work/home sh -e "$blocks/migrating-makefile-home") >&2
check_run rx-quv ""
grep -q '^half-way: every macro answers as it should$' "$work/rx-quv.out" || fail "rx swapped: the half-way test said nothing"
# The runner runs again by its rpath alone; the header compiles as C++.
(unset LD_LIBRARY_PATH && "$work/rx-quv/rx_runner") >/dev/null || fail "rx_runner, by its rpath"
"$cxx" -std=c++98 -pedantic-errors -Wall -Werror -fsyntax-only -I"$work/rx-quv" $(pkg-config --cflags quv) -x c++ "$header"
# The guard on LT read by the table's middle column: the half-way
# acknowledgement gets in.
sed 's/if (!RX_SEQ_GEQ(ack, c->snd_una))/if (RX_SEQ_LT(ack, c->snd_una))/' "$work/rx-quv/rx_output.c" >"$work/rx_output.c"
mv "$work/rx_output.c" "$work/rx-quv/rx_output.c"
grep -q 'if (RX_SEQ_LT(ack, c->snd_una))' "$work/rx-quv/rx_output.c" || fail "rx's guard on LT"
check_run rx-quv "half-way: rx_window_ack"
echo "ok: rx swapped"

# sg, as it is: the page's listing of stored results and wrappers, its
# compare's name put in, lists the lines marked "stored"; its suites, and
# UBSan on its negation.
unset PKG_CONFIG_PATH
client sg sg-old
sed 's/compare/sg_seq_compare/g' "$blocks/migrating-compare-stored" >"$work/stored.sh"
cat "$work/stored.sh"
same "the page's listing of stored results and wrappers" "$(marked sg-old 'stored \*/$')" \
	"$(search sg-old "$work/stored.sh")"
check_run sg-old "$(changes sg-old)"
printf '%s\n' '#include "sg.h"' 'int main(void) { return sg_seq_compare(0, 0x80000000u) < 0 ? 0 : 1; }' >"$work/sg-old/ub_lower.c"
printf '%s\n' '#include "sg.h"' 'int main(void) { return sg_seq_compare(0x80000000u, 0) < 0 ? 0 : 1; }' >"$work/sg-old/ub_higher.c"
for order in lower higher; do
	(cd "$work/sg-old" && cc -fsanitize=undefined -fno-sanitize-recover=undefined -I. ub_$order.c sg_seq.c -o ub_$order)
	status=0
	"$work/sg-old/ub_$order" 2>"$work/ub_$order.out" || status=$?
	cat "$work/ub_$order.out"
	case $order.$status in
	lower.0) echo "ok: UBSan reports nothing for sg_seq_compare(0, 0x80000000)" ;;
	higher.0) fail "UBSan reports nothing for sg_seq_compare(0x80000000, 0)" ;;
	higher.*)
		grep -q 'negation of -2147483648' "$work/ub_higher.out" || fail "UBSan's report is not the negation"
		echo "ok: UBSan reports the negation for sg_seq_compare(0x80000000, 0)"
		;;
	*) fail "sg_seq_compare(0, 0x80000000) under UBSan ($status)" ;;
	esac
done

# sg swapped, by the page's Makefile lines and $(LDLIBS) after libsg.a.
client sg sg-quv
git -C "$work/sg-quv" apply "$clients/sg/sg-quv.diff"
makefile sg-quv
sed '/^	/s/ libsg\.a$/ libsg.a $(LDLIBS)/' "$work/sg-quv/Makefile" >"$work/sg-quv/Makefile.new"
mv "$work/sg-quv/Makefile.new" "$work/sg-quv/Makefile"
[ "$(grep -c 'libsg\.a \$(LDLIBS)$' "$work/sg-quv/Makefile")" -eq 2 ] || fail "sg's two link lines"
PKG_CONFIG_PATH=$pkgconfig
export PKG_CONFIG_PATH
# Its compile rule, without $(CPPFLAGS), finds no quv/serial.h in a
# prefix the compiler does not search; with it, as the page says, it does.
# Where the compiler finds a quv/serial.h by itself (one in /usr/local,
# as the README installs it), no rule can show that.
if [ -n "$(pkg-config --cflags-only-I quv)" ] && ! printf '#include <quv/serial.h>\n' | cc -E -x c - >/dev/null 2>&1; then
	(cd "$work/sg-quv" && make libsg.a) >"$work/no-cppflags.out" 2>&1 && fail "sg built without CPPFLAGS"
	grep -q 'quv/serial\.h' "$work/no-cppflags.out" || fail "sg without CPPFLAGS: not for quv/serial.h"
	echo "ok: a compile rule without CPPFLAGS finds no quv/serial.h"
fi
sed 's/^	$(CC) $(CFLAGS) -c /	$(CC) $(CPPFLAGS) $(CFLAGS) -c /' "$work/sg-quv/Makefile" >"$work/sg-quv/Makefile.new"
mv "$work/sg-quv/Makefile.new" "$work/sg-quv/Makefile"
grep -q '$(CPPFLAGS) $(CFLAGS) -c ' "$work/sg-quv/Makefile" || fail "sg's compile rule"
check_run sg-quv ""
grep -q '^sg_demo: the window across the wrap$' "$work/sg-quv.out" || fail "sg_demo did not run"
# -lquv in LDFLAGS, before libsg.a, where Debian's GCC links with
# --as-needed: the link fails.
if cc -dumpspecs | grep -q -- --as-needed; then
	(cd "$work/sg-quv" && make clean >/dev/null && make LDLIBS= LDFLAGS="$(pkg-config --libs quv)" sg_demo) \
		>"$work/as-needed.out" 2>&1 && fail "sg_demo linked with -lquv before libsg.a, under --as-needed"
	grep -q 'undefined reference to .quv_serial_' "$work/as-needed.out" || fail "no undefined quv_serial_ with -lquv before libsg.a"
	echo "ok: with -lquv in LDFLAGS, before libsg.a, the link fails under --as-needed"
fi
echo "ok: sg swapped"

# bf, as it is: its cmocka cases fail with the old comparisons on the
# "changes" cases alone, and its mock passes.
unset PKG_CONFIG_PATH
client bf bf-old
check_run bf-old "$(cmocka_changes bf-old)" cmocka_failures
grep -q '^\[       OK \] test_rx_segment_right_edge$' "$work/bf-old.out" || fail "bf's mock did not pass"

# bf swapped, by role, and the page's Makefile lines.
client bf bf-quv
git -C "$work/bf-quv" apply "$clients/bf/bf-quv.diff"
makefile bf-quv
PKG_CONFIG_PATH=$pkgconfig
export PKG_CONFIG_PATH
check_run bf-quv "" cmocka_failures
grep -q '^\[       OK \] test_rx_segment_right_edge$' "$work/bf-quv.out" || fail "bf swapped: the mock did not pass"
for program in bf_tests bf_mock_tests; do
	(unset LD_LIBRARY_PATH && "$work/bf-quv/$program") >/dev/null || fail "$program, by its rpath"
done
"$cxx" -std=c++98 -pedantic-errors -Wall -Werror -fsyntax-only -x c++ "$work/bf-quv/bf.h"
# The mock as it was, a wrap of the public function that the stack no
# longer calls: it takes no call, and its case fails.
git -C "$work/bf-quv" show :bf_mock_tests.c >"$work/bf-quv/old_mock_tests.c"
(cd "$work/bf-quv" && make old_mock_tests.o &&
	cc -Wl,--wrap=bf_seq_greater_than -Wl,-rpath,"$(pkg-config --variable=libdir quv)" -o old_mock_tests \
		old_mock_tests.o bf_seq.o bf_rx.o bf_tx.o -lcmocka $(pkg-config --libs quv)) >&2
status=0
"$work/bf-quv/old_mock_tests" >"$work/bf-old-mock.out" 2>&1 || status=$?
cat "$work/bf-old-mock.out" >&2
[ $status -ne 0 ] && grep -q '^\[  FAILED  \] test_rx_segment_right_edge$' "$work/bf-old-mock.out" ||
	fail "bf swapped: the old mock, of a function nothing calls, passed"
echo "ok: bf swapped"

# zs, as it is, by autoconf: its suite, which asserts the old half-way
# answers, passes.
unset PKG_CONFIG_PATH
client zs zs-old
(cd "$work/zs-old" && autoreconf -i && ./configure) >&2
check_run zs-old ""

# zs swapped: autoreconf, then configure with PKG_CONFIG_PATH and the
# rpath in LDFLAGS, as a user passes them for a quv outside the default
# paths.
client zs zs-quv
git -C "$work/zs-quv" apply "$clients/zs/zs-quv.diff"
(cd "$work/zs-quv" && autoreconf -i) >&2
PKG_CONFIG_PATH=$pkgconfig
export PKG_CONFIG_PATH
(cd "$work/zs-quv" && ./configure LDFLAGS="-Wl,-rpath,$(pkg-config --variable=libdir quv)") >"$work/zs-configure.out"
cat "$work/zs-configure.out" >&2
grep -q 'serial numbers compared with quv: yes$' "$work/zs-configure.out" || fail "zs: configure found no quv"
check_run zs-quv ""
(unset LD_LIBRARY_PATH && "$work/zs-quv/zs_tests") >/dev/null || fail "zs_tests, by its rpath"
# --with-quv=no: the old function, which fails the "changes" cases alone.
(cd "$work/zs-quv" && make distclean && ./configure --with-quv=no) >&2
check_run zs-quv "$(changes zs-quv)"
# --with-quv where pkg-config finds no quv: configure stops, saying so.
status=0
(cd "$work/zs-quv" && unset PKG_CONFIG_PATH && PKG_CONFIG_LIBDIR=$work/empty ./configure --with-quv) \
	>"$work/zs-not-found.out" 2>&1 || status=$?
cat "$work/zs-not-found.out" >&2
[ $status -ne 0 ] && grep -q 'pkg-config found no quv' "$work/zs-not-found.out" ||
	fail "zs: configure --with-quv went on where pkg-config found no quv"
echo "ok: zs swapped"
