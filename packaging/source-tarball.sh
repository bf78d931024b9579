#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-tarball.sh SOURCE DIR VERSION: write DIR/quv-VERSION.tar.gz, the
# source release: exactly the files of the tree, under quv-VERSION/, in
# a fixed order, with the owner root and the time of the release on every
# entry, so that one commit always gives the same bytes.
#
# From a git checkout it is git archive of HEAD (which also writes the
# commit's time into packaging/source-date-epoch); elsewhere, such as an
# unpacked tarball, GNU tar of every file outside build trees
# (source-files.sh), stamped
# with SOURCE_DATE_EPOCH.  Needs nothing else: no configured build, no
# packaging tools.
set -eu
source=$1 dir=$2 version=$3
name=quv-$version
out=$dir/$name.tar.gz
mkdir -p "$dir"
if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$(cd "$source" && pwd -P)"; then
	git -C "$source" archive --format=tar --prefix="$name/" -o "$(cd "$dir" && pwd)/$name.tar" HEAD
else
	: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH outside a git checkout}"
	sh "$(dirname "$0")/source-files.sh" "$source" >"$dir/.files"
	tar -C "$source" --transform "s,^,$name/," --no-recursion --sort=name --format=gnu \
		--mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner -T "$dir/.files" -cf "$dir/$name.tar"
	rm -f "$dir/.files"
fi
# Compressed from the file, not a pipe, so that a failing git or tar
# fails the script.
gzip -9 -n -c "$dir/$name.tar" >"$out"
rm -f "$dir/$name.tar"
echo "$out"
