#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# meson.sh METHOD SOURCE PREFIX LIBDIR WORK READELF CMAKE: the Meson
# project beside this script, with quv found by METHOD (pkg-config or
# cmake, from the install in PREFIX, whose library directory is LIBDIR) or
# built from the source tree SOURCE (subproject).  Its test runs the
# conformance program, which CMAKE judges with the conformance verdict
# (tests/conformance/judge.cmake).  The subproject way is the one
# docs/platforms.md shows, taken from the page as it stands (its block
# platforms-meson-subproject); its program
# is then installed into WORK and must pass there on its own, under
# env -i, with no libquv needed.
set -eu
method=$1 source=$2 prefix=$3 libdir=$4 work=$5 readelf=$6 cmake=$7
here=$(cd "$(dirname "$0")" && pwd)
tests=$here/..
judge=$tests/conformance/judge.cmake
rm -rf "$work"
mkdir -p "$work/project/subprojects"
# The conformance program's files (tests/conformance/sources.txt), which
# meson.build reads, side by side with its entry point.
cp "$here/meson/meson.build" "$here/meson/meson_options.txt" "$tests/conformance/sources.txt" \
	"$tests/conformance/main_stdio.c" "$work/project/"
grep -v '^#' "$tests/conformance/sources.txt" | while read -r file; do
	cp "$tests/$file" "$work/project/"
done
if [ "$method" = subproject ]; then
	ln -s "$source" "$work/project/subprojects/quv"
	# The page's block of the subproject way (tests/blocks.sh).
	mkdir "$work/project/subproject"
	sh "$source/tests/blocks.sh" extract "$source" docs/platforms.md platforms-meson-subproject \
		"$work/project/subproject/meson.build"
	grep -q 'cmake\.subproject(' "$work/project/subproject/meson.build" || {
		echo "FAIL: docs/platforms.md's platforms-meson-subproject block calls no cmake.subproject" >&2
		exit 1
	}
	cat "$work/project/subproject/meson.build"
fi
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
meson setup "$work/build" "$work/project" -Dmethod="$method" -Dcmake="$cmake" -Djudge="$judge" \
	--cmake-prefix-path="$prefix" \
	--prefix="$work/installed" -Dbuildtype=release -Db_ndebug=true
meson compile -C "$work/build"
if [ "$method" != subproject ]; then
	LD_LIBRARY_PATH="$prefix/$libdir" meson test -C "$work/build" --print-errorlogs --verbose
	exit 0
fi
meson test -C "$work/build" --print-errorlogs --verbose
meson install -C "$work/build"
program=$work/installed/bin/conformance
if "$readelf" -d "$program" | grep 'NEEDED' | grep 'libquv'; then
	echo "FAIL: the installed program needs a libquv" >&2
	exit 1
fi
"$cmake" -DPROGRAM="$program" "-DEMULATOR=env|-i" -DEXIT_STATUS=ON -DTIMEOUT=120 -P "$judge"
