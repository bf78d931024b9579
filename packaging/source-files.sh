#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-files.sh SOURCE: the files of the source tree SOURCE, one a line,
# relative to it and sorted: every file and link outside .git and outside
# build trees.  This is the one place that says what a build tree is, for
# the source tarball outside git and for the check that two paths give
# the same library.  A folder with a CMakeCache.txt or a CMakeFiles folder
# is a build tree, and is not entered: CMakeFiles is there from the first
# moment of a configure, so that a tree that another build is configuring
# meanwhile, whose files come and go, is left alone too.  A distribution
# builds inside the tree (obj-<triplet>, redhat-linux-build).
set -eu
cd "$1"
find . -mindepth 1 -type d \( -name .git -o -exec test -e '{}/CMakeCache.txt' ';' -o -exec test -d '{}/CMakeFiles' ';' \) \
	-prune -o \( -type f -o -type l \) -print >"${TMPDIR:-/tmp}/quv-source-files.$$"
sed 's,^\./,,' "${TMPDIR:-/tmp}/quv-source-files.$$" | LC_ALL=C sort
rm -f "${TMPDIR:-/tmp}/quv-source-files.$$"
