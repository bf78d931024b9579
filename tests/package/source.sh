#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source.sh SOURCE TARBALL: the source tarball holds exactly the files
# that git tracks in SOURCE, under one folder; 77 (skipped) where SOURCE
# is no git checkout.
set -eu
source=$1 tarball=$2
git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$(cd "$source" && pwd -P)" || {
	echo "not a git checkout: skipped"
	exit 77
}
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
# The tarball names files and links alone, no folders.
tar -tzf "$tarball" >"$lists/entries"
sed -n 's,^[^/]*/,,p' "$lists/entries" | LC_ALL=C sort >"$lists/released"
git -C "$source" ls-files >"$lists/tracked"
LC_ALL=C sort "$lists/tracked" >"$lists/committed"
diff -u "$lists/committed" "$lists/released" || {
	echo "FAIL: the tarball and the committed tree differ" >&2
	exit 1
}
echo "$(wc -l <"$lists/released") files, exactly the committed tree"
