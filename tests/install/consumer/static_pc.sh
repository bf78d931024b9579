#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# static_pc.sh CC SOURCE OUT PAGE BLOCK: a page's line for linking
# libquv.a where both libraries are installed (PKG_CONFIG_LIBDIR names
# the install), the block BLOCK of PAGE (tests/blocks.sh), run as it
# stands, with cc being CC and app.c the consumer program
# (tests/install/consumer/consumer.c, which checks that it was compiled
# with QUV_STATIC); the program is copied to OUT.  Where the install's
# path holds a space, the line goes through eval, as docs/building.md
# says.
set -eu
compiler=$1 source=$2 out=$3 page=$4 block=$5
line=$(sh "$source/tests/blocks.sh" extract "$source" "$page" "$block")
case $line in
*'
'* | '')
	echo "FAIL: $page's block $block is not one line" >&2
	exit 1
	;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$compiler" "$work/bin/cc"
printf '#define EXPECT_STATIC\n#include "install/consumer/consumer.c"\n' >"$work/app.c"
C_INCLUDE_PATH=$source/tests
PATH=$work/bin:$PATH
export C_INCLUDE_PATH PATH
cd "$work"
echo "$line"
if pkg-config --variable=libdir quv | grep -q ' '; then
	eval "cc app.c $(pkg-config --static --cflags quv) $(pkg-config --variable=libdir quv)/libquv.a -o app"
else
	sh -ec "$line"
fi
cp app "$out"
