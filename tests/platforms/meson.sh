#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# meson.sh METHOD SOURCE PREFIX LIBDIR WORK: the Meson project beside this
# script, with quv found by METHOD (pkg-config or cmake, from the install
# in PREFIX, whose library directory is LIBDIR) or built from the source
# tree SOURCE (subproject).  Its test runs the conformance program.
set -eu
method=$1 source=$2 prefix=$3 libdir=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/project/tests" "$work/project/subprojects"
cp "$here/meson/meson.build" "$here/meson/meson_options.txt" "$here/../conformance/conformance.c" \
	"$here/../conformance/reference.c" "$here/../conformance/main_stdio.c" "$work/project/"
cp "$here/../conformance/conformance.h" "$here/../rfc1982.h" "$here/../verdict.h" "$work/project/tests/"
if [ "$method" = subproject ]; then
	ln -s "$source" "$work/project/subprojects/quv"
fi
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
meson setup "$work/build" "$work/project" -Dmethod="$method" --cmake-prefix-path="$prefix" \
	-Dbuildtype=release -Db_ndebug=true
meson compile -C "$work/build"
LD_LIBRARY_PATH="$prefix/$libdir" meson test -C "$work/build" --print-errorlogs --verbose
