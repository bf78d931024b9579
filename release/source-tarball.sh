#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-tarball.sh SOURCE DIR VERSION: write DIR/quv-VERSION.tar.gz, the
# source release: exactly the files of the tree, under quv-VERSION/, in
# a fixed order, with the owner root and the time of the release on every
# entry, so that one commit always gives the same bytes.
#
# From a git checkout it is git archive of HEAD (which also writes the
# commit's time into release/source-date-epoch); elsewhere, such as an
# unpacked tarball, GNU tar of every file outside build trees, stamped
# with SOURCE_DATE_EPOCH.  Needs nothing else: no configured build, no
# packaging tools.
set -eu
source=$1 dir=$2 version=$3
name=quv-$version
out=$dir/$name.tar.gz
mkdir -p "$dir"
if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$(cd "$source" && pwd -P)"; then
	git -C "$source" archive --format=tar --prefix="$name/" HEAD | gzip -9 -n >"$out"
else
	: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH outside a git checkout}"
	# A folder with a CMakeCache.txt is a build tree.
	list=$(cd "$source" && find . -name CMakeCache.txt -printf '%h\n' | sed 's,^\./,,')
	(cd "$source" && find . -type f -o -type l) | sed 's,^\./,,' | grep -v '^\.git/' | sort |
		while read -r file; do
			skip=
			for build in $list; do
				case $file in "$build"/*) skip=1 ;; esac
			done
			[ -n "$skip" ] || echo "$file"
		done >"$dir/.files"
	tar -C "$source" --transform "s,^,$name/," --no-recursion --sort=name --format=gnu \
		--mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner -T "$dir/.files" -cf - | gzip -9 -n >"$out"
	rm -f "$dir/.files"
fi
echo "$out"
