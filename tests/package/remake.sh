#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# remake.sh TARBALL VERSION WORK: the source tarball, unpacked into WORK,
# makes itself again byte for byte with packaging/source-tarball.sh and
# no SOURCE_DATE_EPOCH (the time is packaging/source-date-epoch's), twice
# in a row into dist/ inside the unpacked tree, a build tree there too:
# neither the first run's tarball nor the build tree goes into the second.
# The link src/quv stays ../include/quv in what it makes.  77 (skipped)
# where the tarball holds no time in packaging/source-date-epoch: it was
# made from a copy of the tree without git, not by git archive.
set -eu
tarball=$1 version=$2 work=$3
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
rm -rf "$work"
mkdir -p "$work/check"
tar -C "$work" -xzf "$tarball"
tree=$work/quv-$version
grep -qx '[0-9][0-9]*' "$tree/packaging/source-date-epoch" || {
	echo "not made by git archive: skipped"
	exit 77
}
mkdir -p "$tree/build/inside/CMakeFiles"
: >"$tree/build/inside/CMakeCache.txt"
echo "not a source" >"$tree/build/inside/object.o"
unset SOURCE_DATE_EPOCH
for run in first second; do
	(cd "$tree" && sh packaging/source-tarball.sh . dist "$version" >/dev/null) || fail "the $run run failed"
	cmp "$tree/dist/quv-$version.tar.gz" "$tarball" || fail "the $run run's tarball is not the release's"
done
tar -C "$work/check" -xzf "$tree/dist/quv-$version.tar.gz"
link=$(readlink "$work/check/quv-$version/src/quv") || fail "src/quv is no link"
[ "$link" = ../include/quv ] || fail "src/quv points to $link, not ../include/quv"
[ -f "$work/check/quv-$version/src/quv/serial.h" ] || fail "src/quv/serial.h is not there through the link"
echo "the unpacked tarball made itself again, twice"
