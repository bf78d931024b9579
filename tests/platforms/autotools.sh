#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# autotools.sh SOURCE PREFIX LIBDIR WORK: an autotools project that uses
# quv as docs/migrating.md says, built against the install in PREFIX
# (library directory LIBDIR) and run, both ways the page gives:
#   1. configure.ac's PKG_CHECK_MODULES line (migrating-configure-ac) and
#      Makefile.am's two lines (migrating-makefile-am), with pkg-config
#      finding the install;
#   2. a configure that does not ask pkg-config, given the flags on its
#      command line (migrating-configure-home), with the install as
#      $HOME/.local, whose program must then run with no environment:
#      the rpath finds libquv.so.1.
# The program is the README's C example (readme-use-c), which prints
# "newer".
set -eu
source=$1 prefix=$2 libdir=$3 work=$4
blocks=$source/tests/blocks.sh
rm -rf "$work"
mkdir -p "$work/home"

# fail TEXT
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
# newer ENV-ARGUMENT... : the program, run by env with these arguments,
# prints the README's answer.
newer() {
	out=$(env "$@") || fail "env $* failed"
	[ "$out" = newer ] || fail "env $* printed '$out', not 'newer'"
}
# project DIR [CONFIGURE.AC-LINES [MAKEFILE.AM-LINES]]: an autotools
# project in DIR of the program app, with those lines of the page's.
project() {
	mkdir -p "$1"
	sh "$blocks" extract "$source" README.md readme-use-c "$1/app.c"
	{
		echo 'AC_INIT([app], [1])'
		echo 'AM_INIT_AUTOMAKE([foreign])'
		echo 'AC_PROG_CC'
		[ -z "${2:-}" ] || sh "$blocks" extract "$source" docs/migrating.md "$2"
		echo 'AC_CONFIG_FILES([Makefile])'
		echo 'AC_OUTPUT'
	} >"$1/configure.ac"
	{
		echo 'bin_PROGRAMS = app'
		echo 'app_SOURCES = app.c'
		[ -z "${3:-}" ] || sh "$blocks" extract "$source" docs/migrating.md "$3"
	} >"$1/Makefile.am"
	cat "$1/configure.ac" "$1/Makefile.am"
	(cd "$1" && autoreconf -i)
}

echo "::: PKG_CHECK_MODULES, with pkg-config finding the install"
project "$work/pkg-config" migrating-configure-ac migrating-makefile-am
(cd "$work/pkg-config" && ./configure PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" && make)
newer LD_LIBRARY_PATH="$prefix/$libdir" "$work/pkg-config/app"

echo "::: a configure that does not ask pkg-config, with the install as \$HOME/.local"
project "$work/plain"
sh "$blocks" extract "$source" docs/migrating.md migrating-configure-home "$work/configure-home.sh"
ln -s "$prefix" "$work/home/.local"
(cd "$work/plain" && HOME=$work/home sh -ex "$work/configure-home.sh" && make)
newer -i "$work/plain/app"
echo "autotools: both ways of docs/migrating.md build a program that runs"
