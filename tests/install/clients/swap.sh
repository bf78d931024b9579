#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# swap.sh SOURCE WORK PKG_CONFIG_DIR CXX: docs/migrating.md's lines on
# clients of the shapes of real stacks, rx/, sg/, bf/ and zs/ beside
# this file
# (their *.mk is their Makefile), against the quv whose quv.pc lies in
# PKG_CONFIG_DIR; each in a folder of WORK, built by its Makefile, C90
# with -pedantic-errors -Werror by cc, as its Makefile sets (C++, the
# header's extern "C", by CXX):
#   rx  prefixed macros by the sign bit in a private header inside
#       extern "C", used in two files: the page's probe, built by the
#       page's line with rx's names put in the page's names file, names
#       each macro's row; the page's searches, after its names block with
#       rx's range macro added, must list what the markers in its files
#       say ("negation", "site"), and the formulas written out its two
#       sign-bit macros; the page's make rules show its compile line and
#       variables; the page's half-way test, with rx's names and answers
#       put in, and rx's own suites fail with the old macros on
#       exactly the calls that the page and the markers ("changes") say;
#       then the swap: the page's macros and include in the header, the
#       negations rewritten (rx-quv.diff), the page's Makefile lines:
#       every case passes, the programs run by their rpath, the header
#       compiles as C++, and make stops where pkg-config finds no quv;
#   sg  a public three-way function in a static library: the probe,
#       from its .c file, names the signed difference; the listing of
#       stored results lists the lines marked "stored", and the formulas
#       written out none, saying so; its suites fail
#       with the old function on the "changes" cases alone, and UBSan
#       reports its negation half-way in one argument order alone; then
#       the swap (sg-quv.diff, by the page's three-way table) and the
#       page's Makefile lines with $(LDLIBS) after libsg.a: every case
#       passes, and both programs that link libsg.a run, linked with
#       Debian's --as-needed as it is; with -lquv in LDFLAGS they do not
#       link;
#   bf  boolean functions, two public in its header and two file-static,
#       with cmocka's tests, one program wrapping a comparison by the
#       linker's --wrap: the probe, from a file that includes the .c files,
#       names each function's row; the searches list what its markers say
#       ("negation", "site", "mock", "formula"), its Makefile's --wrap=
#       and the timer's formula written out in place among them; its
#       suites fail with the old code on the cases marked "changes", and
#       its mock passes; the swap (bf-quv.diff) with the page's Makefile
#       lines passes both programs, the mended mock's too, run by their
#       rpath, the header compiles as C++98, and the old mock, a wrap of
#       a function nothing calls now, fails; the page's half-way test,
#       with the kept public functions' answer 1, passes, and fails with
#       one of them rebuilt over quv;
#   zs  a zone secondary built by autoconf and a Makefile.in of its own,
#       comparing by a static three-way function of RFC 1982's two
#       ranges: the probe names the two ranges, the listing of sites lists
#       the lines marked "site", the search for formulas its body; its
#       old suite passes as it is; the swap (zs-quv.diff), configured,
#       says it found quv, passes its suite, zs_tests runs by its rpath;
#       with --with-quv it passes too, --with-quv=no fails the cases
#       marked "changes", and --with-quv with no quv found stops
#       configure;
#   ac  a program built by autoconf with a Makefile.in of its own, by the
#       page's configure.ac and Makefile.in lines: with --with-quv it
#       answers as quv and runs by its rpath; without, it keeps its old
#       formula (autoreconf needs autoconf, automake's aclocal and
#       pkg.m4).
# bf needs cmocka's header (Debian's libcmocka-dev), zs and ac autoreconf
# and aclocal (Debian's autoconf and automake): swap.sh stops at the
# start, naming them, where one is missing.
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
# The tools that bf and zs need, looked for before anything is built:
# cmocka's header for bf's cases; autoreconf, and the aclocal it runs,
# for zs and the autoconf client.
printf '#include <setjmp.h>\n#include <stdarg.h>\n#include <stddef.h>\n#include <cmocka.h>\n' |
	cc -E -x c - >/dev/null 2>&1 || fail "bf's cases need cmocka.h (Debian's libcmocka-dev)"
command -v autoreconf >/dev/null 2>&1 && command -v aclocal >/dev/null 2>&1 ||
	fail "zs needs autoreconf and aclocal (Debian's autoconf and automake)"
for name in migrating-names-file migrating-probe migrating-probe-build migrating-names migrating-find-negations \
	migrating-list-sites migrating-find-mocks migrating-find-formulas migrating-macros-quv migrating-include migrating-halfway-names \
	migrating-halfway-test migrating-halfway-main migrating-make-rules migrating-makefile migrating-makefile-rpath \
	migrating-makefile-home migrating-compare-stored migrating-configure-with-quv migrating-makefile-in; do
	block $name
done
blocks=$work/blocks
unset PKG_CONFIG_PATH PKG_CONFIG_LIBDIR

# client NAME FOLDER: a fresh copy of the client NAME in WORK/FOLDER, its
# Makefile in place, in a git repository of its own.
client() {
	rm -rf "${work:?}/$2"
	cp -R "$clients/$1" "$work/$2"
	mv "$work/$2/$1.mk" "$work/$2/Makefile"
	rm -f "$work/$2/$1-quv.diff"
	git -C "$work/$2" init -q
	git -C "$work/$2" add .
}
# marked FOLDER PATTERN: FILE:LINE of each line of the client's files
# whose marker comment matches PATTERN, sorted: its sources, and its
# Makefile (or Makefile.in), whose markers are # comments.
marked() {
	(cd "$work/$1" && grep -nE "$2" ./*.c ./*.h ./Makefile* | sed 's/^\.\///; s/^\([^:]*:[0-9]*\):.*/\1/' | LC_ALL=C sort)
}
# search FOLDER SCRIPT [NAME]: FILE:LINE of each line that the page's
# search SCRIPT lists in the client, after the page's names block, which
# reads the client's names.h, and NAME, a range macro, added to them;
# sorted, without the lines it shows after them.
search() {
	{
		cat "$blocks/migrating-names"
		[ -z "${3:-}" ] || echo "names=\"\$names|$3\""
		cat "$2"
	} >"$work/search.sh"
	(cd "$work/$1" && sh -e "$work/search.sh") >"$work/found" || fail "$2 failed in $1"
	cat "$work/found" >&2
	grep -E '^[[:alnum:]_./]+:[0-9]+:' "$work/found" | sed 's/^\([^:]*:[0-9]*\):.*/\1/' | LC_ALL=C sort
}
# probe FOLDER HEADER: the page's probe, built by the page's line in the
# client against HEADER and the client's names.h; its output.
probe() {
	cp "$blocks/migrating-probe" "$work/$1/probe.c"
	sed "s/seq\.h/$2/" "$blocks/migrating-probe-build" >"$work/probe-build.sh"
	(cd "$work/$1" && PKG_CONFIG_PATH=$pkgconfig sh -e "$work/probe-build.sh") >"$work/$1.probe" ||
		fail "the probe in $1"
	cat "$work/$1.probe" >&2
	cat "$work/$1.probe"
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
# rx_names FOLDER: rx's names.h, the page's names file with rx's
# boolean names put in (rx has no three-way function).
rx_names() {
	own migrating-names-file | grep '^BOOL(' >"$work/$1/names.h"
}
# failures FOLDER: the failures that the client's runner printed (its
# output in WORK/FOLDER.out), sorted: the case for its own suites, the
# macro for the page's test.
failures() {
	sed -n -e 's/^FAIL: //p' -e 's/^RX_SEQ_\([A-Z]*\)(.* with a = .*/\1/p' "$work/$1.out" | LC_ALL=C sort
}
# changes FOLDER: the cases marked "changes" in the client's suites, and
# the macros that the page says the sign bit answers otherwise, once for
# each of the test's four pairs, sorted.
changes() {
	{
		grep -h 'changes \*/' "$work/$1"/*_tests.c | sed 's/.*check("\([^"]*\)".*/\1/'
		[ "$1" = sg-old ] || for macro in LT GT; do
			printf '%s\n%s\n%s\n%s\n' $macro $macro $macro $macro
		done
	} | LC_ALL=C sort
}
# check_run FOLDER WANT: run the client's check target (make), which must
# fail on the cases WANT lists or, when WANT is empty, pass.
check_run() {
	status=0
	(cd "$work/$1" && make check) >"$work/$1.out" 2>&1 || status=$?
	cat "$work/$1.out" >&2
	same "$1: failures" "$2" "$(failures "$1")"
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
	own migrating-halfway-names >"$work/$1/halfway.h"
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

# rx, as it is: the probe names each macro's formula by its row; the
# searches, with rx's names and its range macro; make's rules.
client rx rx-old
rx_names rx-old
probe rx-old rx_seq.h >"$work/rx-old.lines"
same "the probe on rx's macros" "RX_SEQ_LT: earlier, 1 half-way: quv_serial_lt(a, b) on every other pair; the old answer half-way: !quv_serial_ge(a, b)
RX_SEQ_GT: later, 1 half-way: quv_serial_gt(a, b) on every other pair; the old answer half-way: !quv_serial_le(a, b)
RX_SEQ_LEQ: earlier or equal, 0 half-way, quv's answer: quv_serial_le(a, b) on every pair
RX_SEQ_GEQ: later or equal, 0 half-way, quv's answer: quv_serial_ge(a, b) on every pair" "$(cat "$work/rx-old.lines")"
same "the page's negation search" "$(marked rx-old 'negation \*/$')" \
	"$(search rx-old "$blocks/migrating-find-negations" RX_SEQ_BETWEEN)"
same "the page's listing of the lines to read" "$(marked rx-old 'site( negation)? \*/$')" \
	"$(search rx-old "$blocks/migrating-list-sites" RX_SEQ_BETWEEN)"
same "the page's search for formulas written out" "$(marked rx-old '^#define RX_SEQ_(LT|GT)\(')" \
	"$(search rx-old "$blocks/migrating-find-formulas")"
(cd "$work/rx-old" && sh -e "$blocks/migrating-make-rules") >"$work/make-rules.out" || fail "the page's make rules"
cat "$work/make-rules.out"
grep -q '^cc .*-c -o rx_input\.o rx_input\.c' "$work/make-rules.out" && grep -q '^CFLAGS = ' "$work/make-rules.out" &&
	grep -q '^COMPILE\.c = ' "$work/make-rules.out" || fail "the page's make rules: no compile line, CFLAGS or COMPILE.c"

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
grep -q '^half-way: every name answers as it should$' "$work/rx-quv.out" || fail "rx swapped: the half-way test said nothing"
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
sed -n 's/^THREE(my_seq_compare)$/THREE(sg_seq_compare)/p' "$blocks/migrating-names-file" >"$work/sg-old/names.h"
grep -q . "$work/sg-old/names.h" || fail "the page's names file has no THREE(my_seq_compare)"
same "the probe on sg's function, from its .c file" \
	"sg_seq_compare: a three-way function, negative half-way: the signed difference; each use by \"A three-way compare function\"" \
	"$(probe sg-old sg_seq.c)"
same "the page's listing of stored results and wrappers" "$(marked sg-old 'stored \*/$')" \
	"$(search sg-old "$blocks/migrating-compare-stored")"
same "the page's search for formulas written out, in sg" "" "$(search sg-old "$blocks/migrating-find-formulas")"
grep -qx 'none found' "$work/found" || fail "the search for formulas, in sg, did not say it found none"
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

# bf, as it is: boolean functions, two public and two file-static, with
# cmocka's tests, one program of them wrapping a comparison at link
# time. The probe, from a file that includes the two .c files that
# define them, names each function's row; the searches, with the names
# whose answer changes, list what the markers say ("negation", "site",
# "mock", "formula"), the Makefile's --wrap= among them.
client bf bf-old
printf 'BOOL(%s)\n' bf_seq_less_than bf_seq_greater_than bf_seq_less_than_or_equal bf_seq_greater_than_or_equal \
	>"$work/bf-old/names.h"
printf '#include "%s"\n' bf_seq.c bf_rx.c >"$work/bf-old/bf_all.h"
same "the probe on bf's functions" "bf_seq_less_than: earlier, 1 half-way: quv_serial_lt(a, b) on every other pair; the old answer half-way: !quv_serial_ge(a, b)
bf_seq_greater_than: later, 1 half-way: quv_serial_gt(a, b) on every other pair; the old answer half-way: !quv_serial_le(a, b)
bf_seq_less_than_or_equal: earlier or equal, 0 half-way, quv's answer: quv_serial_le(a, b) on every pair
bf_seq_greater_than_or_equal: later or equal, 0 half-way, quv's answer: quv_serial_ge(a, b) on every pair" \
	"$(probe bf-old bf_all.h)"
same "the page's negation search, in bf" "$(marked bf-old 'negation \*/$')" \
	"$(search bf-old "$blocks/migrating-find-negations")"
same "the page's listing of the lines to read, in bf" "$(marked bf-old '(/\*|#) site( negation| mock)?( \*/)?$')" \
	"$(search bf-old "$blocks/migrating-list-sites")"
same "the page's mocks search, in bf" "$(marked bf-old '(/\*|#) (site )?mock( \*/)?$')" \
	"$(search bf-old "$blocks/migrating-find-mocks")"
same "the page's search for formulas written out, in bf" "$(marked bf-old 'formula \*/$')" \
	"$(search bf-old "$blocks/migrating-find-formulas")"
# cmocka_failures FOLDER: the cases that cmocka's runs printed as
# failed (each once: cmocka lists them again at the end), sorted;
# bf_changes: those marked "changes".
cmocka_failures() {
	sed -n 's/^\[  FAILED  \] \(test_[a-z_]*\)$/\1/p' "$work/$1.out" | LC_ALL=C sort -u
}
bf_changes=$(sed -n 's/.*cmocka_unit_test(\(test_[a-z_]*\)), \/\* changes \*\/$/\1/p' "$clients/bf/bf_tests.c" |
	LC_ALL=C sort)
[ -n "$bf_changes" ] || fail "bf's suite marks no case \"changes\""
status=0
(cd "$work/bf-old" && make check) >"$work/bf-old.out" 2>&1 || status=$?
cat "$work/bf-old.out" >&2
same "bf-old: failures" "$bf_changes" "$(cmocka_failures bf-old)"
[ $status -ne 0 ] || fail "bf-old: make check passed with failures"
grep -q '^\[       OK \] test_rx_segment_right_edge$' "$work/bf-old.out" || fail "bf's mock did not pass"

# bf swapped by role (bf-quv.diff), with the page's Makefile lines: every
# case of both programs passes, the mended mock's too, they run by their
# rpath, and the header compiles as C++; the mock as it was, a wrap of
# the public function that the stack no longer calls, takes no call and
# fails. The page's half-way test, with the kept public functions' old
# answers (1), passes; with a public function rebuilt over quv, the fault
# the page warns of, it fails on that function alone.
client bf bf-quv
git -C "$work/bf-quv" apply "$clients/bf/bf-quv.diff"
makefile bf-quv
PKG_CONFIG_PATH=$pkgconfig
export PKG_CONFIG_PATH
status=0
(cd "$work/bf-quv" && make check) >"$work/bf-quv.out" 2>&1 || status=$?
cat "$work/bf-quv.out" >&2
same "bf-quv: failures" "" "$(cmocka_failures bf-quv)"
[ $status -eq 0 ] || fail "bf-quv: make check failed ($status)"
grep -q '^\[       OK \] test_rx_segment_right_edge$' "$work/bf-quv.out" || fail "bf swapped: the mock did not pass"
(unset LD_LIBRARY_PATH && cd "$work/bf-quv" && ./bf_tests && ./bf_mock_tests) >/dev/null 2>&1 ||
	fail "bf's programs, by their rpath"
"$cxx" -std=c++98 -pedantic-errors -Wall -Werror -fsyntax-only -x c++ "$work/bf-quv/bf.h" || fail "bf.h as C++98"
# The old mock, bf_mock_tests.c as git has it before the swap, linked
# with the old --wrap=bf_seq_greater_than against the swapped objects.
git -C "$work/bf-quv" show :bf_mock_tests.c >"$work/bf-quv/old_mock_tests.c"
grep -q '__wrap_bf_seq_greater_than' "$work/bf-quv/old_mock_tests.c" || fail "bf's old mock wraps no bf_seq_greater_than"
(cd "$work/bf-quv" && make old_mock_tests.o && cc -Wl,--wrap=bf_seq_greater_than \
	-Wl,-rpath,"$(pkg-config --variable=libdir quv)" -o old_mock_tests old_mock_tests.o bf_seq.o bf_rx.o bf_tx.o \
	-lcmocka $(pkg-config --libs quv)) >&2 || fail "bf's old mock does not build against the swapped objects"
status=0
"$work/bf-quv/old_mock_tests" >"$work/bf-old-mock.out" 2>&1 || status=$?
cat "$work/bf-old-mock.out" >&2
[ $status -ne 0 ] && grep -q '^\[  FAILED  \] test_rx_segment_right_edge$' "$work/bf-old-mock.out" ||
	fail "bf swapped: the old mock, of a function nothing calls, passed"
echo "ok: bf swapped: the old mock fails, the mended one passes"
sed 's/"seq\.h"/"bf.h"/' "$blocks/migrating-halfway-test" >"$work/bf-quv/halfway.c"
printf 'WANT(%s, 1)\n' bf_seq_less_than bf_seq_greater_than >"$work/bf-quv/halfway.h"
cp "$blocks/migrating-halfway-main" "$work/bf-quv/halfway_main.c"
# bf_halfway FOLDER: the half-way test built with bf's public functions
# in FOLDER and run; its output in WORK/FOLDER.halfway.
bf_halfway() {
	status=0
	(cd "$work/$1" && cc -std=c90 -pedantic-errors -Wall -Wextra -Werror -Wno-error=deprecated-declarations \
		$(pkg-config --cflags quv) halfway.c halfway_main.c bf_seq.c $(pkg-config --libs quv) \
		-Wl,-rpath,"$(pkg-config --variable=libdir quv)" -o halfway && ./halfway) >"$work/$1.halfway" 2>&1 ||
		status=$?
	cat "$work/$1.halfway" >&2
}
bf_halfway bf-quv
[ $status -eq 0 ] || fail "the half-way test on bf swapped"
cp -R "$work/bf-quv" "$work/bf-fault"
sed 's/return (((b - (a + 1U)) & 0x80000000U) == 0U) ? BF_TRUE : BF_FALSE;/return quv_serial_lt(a, b) ? BF_TRUE : BF_FALSE;/' \
	"$work/bf-quv/bf_seq.c" >"$work/bf-fault/bf_seq.c"
grep -q 'quv_serial_lt(a, b) ? BF_TRUE' "$work/bf-fault/bf_seq.c" || fail "bf's planted fault"
grep -q 'include <quv/serial.h>' "$work/bf-fault/bf_seq.c" "$work/bf-fault/bf.h" ||
	sed -i '1i #include <quv/serial.h>' "$work/bf-fault/bf_seq.c"
bf_halfway bf-fault
[ $status -ne 0 ] || fail "the half-way test passed with bf_seq_less_than rebuilt over quv"
same "the half-way test with the fault planted" "bf_seq_less_than bf_seq_less_than bf_seq_less_than bf_seq_less_than" \
	"$(sed -n 's/^\(bf_seq_[a-z_]*\)(a, b) with a = .*/\1/p' "$work/bf-fault.halfway" | tr '\n' ' ' | sed 's/ $//')"
echo "ok: bf swapped"
unset PKG_CONFIG_PATH

# zs, as it is: a static three-way function of RFC 1982's two ranges in
# a zone secondary built by autoconf and a Makefile.in of its own. The
# probe, from its .c file, names the two ranges; the listing of sites
# lists the lines marked "site", and the formulas written out its body's
# ranges; its suite, which holds the old half-way answers, passes. The
# swap (zs-quv.diff: --with-quv, the refusal of what is earlier by
# !quv_serial_ge), configured with PKG_CONFIG_PATH and the rpath in
# LDFLAGS, says it found quv, passes its suite, and zs_tests runs by its
# rpath; --with-quv passes it too, and --with-quv=no, the old function,
# fails the cases marked "changes"; --with-quv where pkg-config finds no
# quv stops configure.
client_ac() {
	rm -rf "${work:?}/$2"
	cp -R "$clients/$1" "$work/$2"
	rm -f "$work/$2/$1-quv.diff"
	git -C "$work/$2" init -q
	git -C "$work/$2" add .
}
client_ac zs zs-old
echo 'THREE(zs_compare)' >"$work/zs-old/names.h"
same "the probe on zs's function, from its .c file" \
	"zs_compare: a three-way function, positive half-way: RFC 1982's two ranges; each use by \"RFC 1982's two ranges\"" \
	"$(probe zs-old zs_refresh.c)"
same "the page's listing of the lines to read, in zs" "$(marked zs-old 'site \*/$')" \
	"$(search zs-old "$blocks/migrating-list-sites")"
same "the page's search for formulas written out, in zs" \
	"$(cd "$work/zs-old" && grep -n 'b - a < 0x80000000U' zs_refresh.c | sed 's/^\([0-9]*\):.*/zs_refresh.c:\1/')" \
	"$(search zs-old "$blocks/migrating-find-formulas")"
(cd "$work/zs-old" && autoreconf -i && ./configure) >&2 || fail "autoreconf and configure in zs, as it is"
check_run zs-old ""
client_ac zs zs-quv
git -C "$work/zs-quv" apply "$clients/zs/zs-quv.diff"
(cd "$work/zs-quv" && autoreconf -i) >&2 || fail "autoreconf in zs"
zs_check() {
	status=0
	(cd "$work/zs-quv" && make distclean >/dev/null 2>&1; ./configure "$@" PKG_CONFIG_PATH="$pkgconfig" \
		LDFLAGS="-Wl,-rpath,$(PKG_CONFIG_PATH=$pkgconfig pkg-config --variable=libdir quv)" && make check) \
		>"$work/zs.out" 2>&1 || status=$?
	cat "$work/zs.out" >&2
}
zs_check
grep -q 'serial numbers compared with quv: yes$' "$work/zs.out" || fail "zs swapped: configure found no quv"
[ $status -eq 0 ] || fail "zs swapped: make check failed ($status)"
(unset LD_LIBRARY_PATH && "$work/zs-quv/zs_tests") >/dev/null || fail "zs_tests, by its rpath"
zs_check --with-quv
[ $status -eq 0 ] || fail "zs swapped, --with-quv: make check failed ($status)"
grep -q 'quv_serial_ge' "$work/zs-quv/zs_refresh.c" || fail "zs swapped: no quv_serial_ge"
zs_check --with-quv=no
same "zs, --with-quv=no: failures" "$(sed -n 's/.*check("\([^"]*\)".*\/\* changes \*\/$/\1/p' "$clients/zs/zs_tests.c" |
	LC_ALL=C sort)" "$(sed -n 's/^FAIL: //p' "$work/zs.out" | LC_ALL=C sort)"
[ $status -ne 0 ] || fail "zs, --with-quv=no: make check passed with failures"
# --with-quv where pkg-config finds no quv: configure stops, saying so.
status=0
(cd "$work/zs-quv" && make distclean >/dev/null 2>&1; PKG_CONFIG_LIBDIR=$work/empty ./configure --with-quv) \
	>"$work/zs-not-found.out" 2>&1 || status=$?
cat "$work/zs-not-found.out" >&2
[ $status -ne 0 ] && grep -q 'pkg-config found no quv' "$work/zs-not-found.out" ||
	fail "zs: configure --with-quv went on where pkg-config found no quv"
echo "ok: zs swapped"

# A client built by autoconf with a Makefile.in of its own, no automake:
# the page's configure.ac lines and Makefile.in lines, autoreconf, and
# configure with and without --with-quv: with it the program compares by
# quv (0 half-way) and runs by its rpath alone; without it, by its old
# formula (1 half-way), and links no quv.
mkdir "$work/ac"
{
	echo 'AC_INIT([ac], [1])'
	echo 'AC_PROG_CC'
	cat "$blocks/migrating-configure-with-quv"
	echo 'AC_CONFIG_FILES([Makefile])'
	echo 'AC_OUTPUT'
} >"$work/ac/configure.ac"
{
	echo 'CC = @CC@'
	echo 'CFLAGS = @CFLAGS@'
	cat "$blocks/migrating-makefile-in"
	printf '%s\n' 'app: app.o' '	$(CC) $(LDFLAGS) -o $@ app.o $(LIBS)' 'app.o: app.c' \
		'	$(CC) $(CPPFLAGS) $(CFLAGS) -c app.c'
} >"$work/ac/Makefile.in"
cat >"$work/ac/app.c" <<'EOF'
#include <stdint.h>
#include <stdio.h>
#ifdef HAVE_QUV
#include <quv/serial.h>
#define LATER(a, b) quv_serial_gt(a, b)
#else
#define LATER(a, b) ((int32_t)((b) - (a)) < 0)
#endif

int main(void)
{
	printf("%d\n", LATER(0x80000000u, 0) ? 1 : 0);
	return 0;
}
EOF
cat "$work/ac/configure.ac" "$work/ac/Makefile.in"
(cd "$work/ac" && autoreconf -i) >&2 || fail "autoreconf of the page's configure.ac"
(cd "$work/ac" && ./configure --with-quv PKG_CONFIG_PATH="$pkgconfig" && make) >&2 || fail "configure --with-quv"
[ "$(env -u LD_LIBRARY_PATH "$work/ac/app")" = 0 ] || fail "the autoconf client, --with-quv, does not answer as quv"
(cd "$work/ac" && make clean 2>/dev/null; rm -f app app.o && ./configure PKG_CONFIG_PATH="$pkgconfig" && make) >&2 ||
	fail "configure without quv"
[ "$("$work/ac/app")" = 1 ] || fail "the autoconf client, without quv, does not keep its old formula"
grep -q 'QUV_LIBS = *$' "$work/ac/Makefile" || ! grep -q -- '-lquv' "$work/ac/Makefile" ||
	fail "without --with-quv, the Makefile links quv"
echo "ok: autoconf with a Makefile.in of its own, with and without --with-quv"
