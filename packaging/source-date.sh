#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# source-date.sh SOURCE: the time, in seconds since 1970, that a release
# of the tree SOURCE is stamped with, so that every build of one tree
# gives the same bytes.  The one rule, which packaging/QuvPackage.cmake
# and source-tarball.sh both take from here: SOURCE_DATE_EPOCH from the
# environment, as distributions set it; else midnight UTC of the date of
# the newest release in SOURCE/CHANGELOG.md.  The changelog is in every
# copy of the tree (a checkout, the source tarball, a copy without git),
# so every copy of one tree gives the same time, as Debian takes its own
# from debian/changelog.
set -eu
if [ -n "${SOURCE_DATE_EPOCH-}" ]; then
	case $SOURCE_DATE_EPOCH in
	*[!0-9]*)
		echo "source-date.sh: SOURCE_DATE_EPOCH is '$SOURCE_DATE_EPOCH', not seconds since 1970" >&2
		exit 1
		;;
	esac
	echo "$SOURCE_DATE_EPOCH"
	exit 0
fi
day=$(sed -n 's/^## [0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]* - \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\)$/\1/p' "$1/CHANGELOG.md")
day=${day%%"
"*}
[ -n "$day" ] || {
	echo "source-date.sh: $1/CHANGELOG.md dates no release: set SOURCE_DATE_EPOCH" >&2
	exit 1
}
date -u -d "$day" +%s
