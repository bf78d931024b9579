#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# reuse.sh REUSE SOURCE: every file that git tracks says its licence and
# copyright (REUSE), as it stands in the work tree.  Files that git does
# not track, such as a build or a dist folder made by hand, are not the
# project's and are not read.  Outside a git checkout: skipped (77).
set -eu
reuse=$1 source=$2
git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1 || {
	echo "not a git checkout: skipped"
	exit 77
}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git -C "$source" ls-files -z >"$copy.list"
# Tracked files deleted in the work tree are gone: tar is told to read
# only what is there.
(cd "$source" && tar --null --ignore-failed-read -T "$copy.list" -cf "$copy.tar")
tar -C "$copy" -xf "$copy.tar"
rm -f "$copy.list" "$copy.tar"
"$reuse" --root "$copy" lint
