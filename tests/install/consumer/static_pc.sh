#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# static_pc.sh CC TESTS OUT: build consumer.c into OUT with the line that
# the README gives for linking libquv.a where both libraries are
# installed (PKG_CONFIG_LIBDIR names the install): -DQUV_STATIC from
# pkg-config --static --cflags, and the archive named.  Where the install's
# path holds a space, the line goes through eval, as docs/building.md says.
set -eu
cc=$1 tests=$2 out=$3
source=$tests/install/consumer/consumer.c
if pkg-config --variable=libdir quv | grep -q ' '; then
	eval "\"\$cc\" -std=c99 -DEXPECT_STATIC -I\"\$tests\" \"\$source\" $(pkg-config --static --cflags quv) \
$(pkg-config --variable=libdir quv)/libquv.a -o \"\$out\""
else
	"$cc" -std=c99 -DEXPECT_STATIC -I"$tests" "$source" $(pkg-config --static --cflags quv) \
		"$(pkg-config --variable=libdir quv)/libquv.a" -o "$out"
fi
