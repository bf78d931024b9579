#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-tarball.sh SOURCE DIR VERSION: write DIR/quv-VERSION.tar.gz, the
# source release: the files of the tree SOURCE under quv-VERSION/, links
# as links, so that one tree always gives the same bytes, and an unpacked
# tarball gives that same tarball again, byte for byte.
#
# The files are those that git tracks in a checkout, and elsewhere (an
# unpacked tarball) every file and link outside build trees
# (source-files.sh) but the tarballs of quv, which this script wrote
# there before.  Both are packed alike, by GNU tar as
# reproducible-builds.org writes an archive: in the order of the sorted
# list, every entry stamped with the tree's time (source-date.sh), owned
# by 0:0 with no names, its mode only whether it runs, in pax format with
# no times but that one and no process id in its headers, and gzip -n.
# The list names no folders and tar enters none (--no-recursion): the
# archive's order is the sorted list's, and the recipe's --sort=name,
# which orders what tar reads from a folder, has nothing to do here.
# Needs GNU tar, gzip and date, and git in a checkout.
set -eu
source=$1 dir=$2 version=$3
name=quv-$version
mkdir -p "$dir"
tar=$(cd "$dir" && pwd)/$name.tar
epoch=$(sh "$(dirname "$0")/source-date.sh" "$source")
# The lists outside the tree, which they would be part of.
lists=$(mktemp -d)
trap 'rm -rf "$lists" "$tar"' EXIT
if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$(cd "$source" && pwd -P)"; then
	git -C "$source" ls-files >"$lists/all"
else
	# No tarball of quv is of the tree: not this run's output, nor an
	# earlier run's, wherever its DIR was, in the tree too.
	sh "$(dirname "$0")/source-files.sh" "$source" >"$lists/tree"
	grep -vE '(^|/)quv-[^/]*\.tar(\.gz)?$' "$lists/tree" >"$lists/all" || [ $? -eq 1 ]
fi
LC_ALL=C sort "$lists/all" >"$lists/packed"
LC_ALL=C tar -C "$source" --create --file="$tar" --no-recursion --verbatim-files-from --files-from="$lists/packed" \
	--format=pax --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
	--mtime="@$epoch" --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX --hard-dereference \
	--transform="flags=r;s,^,$name/,"
# Compressed from the file, not a pipe, so that a failing tar fails the
# script.
gzip -9 -n -c "$tar" >"$tar.gz"
echo "$tar.gz"
