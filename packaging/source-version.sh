#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-version.sh SOURCE: the version of the tree SOURCE, MAJOR.MINOR.PATCH,
# as include/quv/version.h defines it, the one place it is written.  The
# shell's one reader of it (CI's source tarball, lint.version); the
# build reads it in the root CMakeLists.txt, by the same pattern.
set -eu
version=
for part in MAJOR MINOR PATCH; do
	number=$(sed -n "s/^#define QUV_VERSION_$part \([0-9][0-9]*\)$/\1/p" "$1/include/quv/version.h")
	case $number in
	"" | *[!0-9]*)
		echo "source-version.sh: $1/include/quv/version.h defines no one QUV_VERSION_$part" >&2
		exit 1
		;;
	esac
	version=$version${version:+.}$number
done
echo "$version"
