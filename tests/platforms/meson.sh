#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# meson.sh METHOD SOURCE PREFIX LIBDIR WORK READELF: the Meson project
# beside this script, with quv found by METHOD (pkg-config or cmake, from
# the install in PREFIX, whose library directory is LIBDIR) or built from
# the source tree SOURCE (subproject).  Its test runs the conformance
# program.  The subproject way is the one docs/platforms.md shows, taken
# from the page as it stands (its block platforms-meson-subproject); its
# program is then installed into WORK and must run there on its own,
# under env -i, with no libquv needed.
set -eu
method=$1 source=$2 prefix=$3 libdir=$4 work=$5 readelf=$6
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/project/tests" "$work/project/subprojects"
cp "$here/meson/meson.build" "$here/meson/meson_options.txt" "$here/../conformance/conformance.c" \
	"$here/../conformance/reference.c" "$here/../conformance/main_stdio.c" "$work/project/"
cp "$here/../conformance/conformance.h" "$here/../rfc1982.h" "$here/../verdict.h" "$work/project/tests/"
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
meson setup "$work/build" "$work/project" -Dmethod="$method" --cmake-prefix-path="$prefix" \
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
env -i "$program"
