#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-tarball.sh SOURCE DIR VERSION: write DIR/quv-VERSION.tar.gz, the
# source release: exactly the files of the tree, under quv-VERSION/, in
# a fixed order, with the owner root and the time of the release on every
# entry, so that one commit always gives the same bytes.
#
# From a git checkout it is git archive of HEAD, which also writes the
# commit's time into packaging/source-date-epoch and its id into
# packaging/source-commit.  Elsewhere, such as an unpacked tarball, it is
# the same tar of every file outside build trees (source-files.sh) but
# the tarballs that this script writes, by tree-tar.sh, stamped with
# SOURCE_DATE_EPOCH or else the time in packaging/source-date-epoch: so
# an unpacked release tarball gives that tarball again, byte for byte.
# Needs nothing else: no configured build, no packaging tools, no git
# outside a checkout.
set -eu
source=$1 dir=$2 version=$3
name=quv-$version
out=$dir/$name.tar.gz
mkdir -p "$dir"
if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$(cd "$source" && pwd -P)"; then
	git -C "$source" archive --format=tar --prefix="$name/" -o "$(cd "$dir" && pwd)/$name.tar" HEAD
else
	epoch=${SOURCE_DATE_EPOCH:-$(sed -n '1{/^[0-9][0-9]*$/p;}' "$source/packaging/source-date-epoch")}
	[ -n "$epoch" ] || {
		echo "set SOURCE_DATE_EPOCH: this is no git checkout, and packaging/source-date-epoch holds no time (git archive writes it)" >&2
		exit 1
	}
	# Without an id (a copy of a checkout), the tar names no commit.
	commit=$(sed -n '1{/^[0-9a-f]\{40,64\}$/p;}' "$source/packaging/source-commit")
	lists=$(mktemp -d)
	trap 'rm -rf "$lists"' EXIT
	sh "$(dirname "$0")/source-files.sh" "$source" >"$lists/all"
	# No tarball of quv is of the tree: not this run's output, nor an
	# earlier run's, wherever its DIR was, in the tree too.
	grep -vE '(^|/)quv-[^/]*\.tar(\.gz)?$' "$lists/all" >"$lists/packed" || [ $? -eq 1 ]
	sh "$(dirname "$0")/tree-tar.sh" "$source" "$name/" "$epoch" "$commit" <"$lists/packed" >"$dir/$name.tar"
fi
# Compressed from the file, not a pipe, so that a failing git or
# tree-tar.sh fails the script.
gzip -9 -n -c "$dir/$name.tar" >"$out"
rm -f "$dir/$name.tar"
echo "$out"
