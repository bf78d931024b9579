#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# version.sh SOURCE: the version tells the truth.  While
# include/quv/version.h carries the number of the newest release in
# CHANGELOG.md, nothing may be listed under "Unreleased": packages built
# from the tree would carry a released number with other contents.  The
# version is never older than the newest release, the manual page is
# dated with the newest release, and the Arduino and PlatformIO manifests
# (library.properties, library.json) carry version.h's number.
set -eu
source=$1
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
header=$source/include/quv/version.h
changelog=$source/CHANGELOG.md
version=
for part in MAJOR MINOR PATCH; do
	number=$(sed -n "s/^#define QUV_VERSION_$part \([0-9][0-9]*\)$/\1/p" "$header")
	[ -n "$number" ] || fail "version.h defines no QUV_VERSION_$part"
	version=$version${version:+.}$number
done
release=$(sed -n 's/^## \([0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*\) - \([0-9-]*\)$/\1 \2/p' "$changelog" | head -n 1)
[ -n "$release" ] || fail "CHANGELOG.md has no release heading '## X.Y.Z - YYYY-MM-DD'"
newest=${release% *} date=${release#* }
pending=$(awk 'tolower($0) ~ /^## .*unreleased/ { on = 1; next } /^## / { on = 0 } on && /^ *[-*] / { n++ } END { print n + 0 }' "$changelog")
echo "version.h: $version; newest release: $newest of $date; changes under Unreleased: $pending"
if [ "$version" = "$newest" ]; then
	[ "$pending" -eq 0 ] || fail "CHANGELOG.md lists $pending changes under Unreleased, while version.h says $version, the newest release"
else
	# A tree past its newest release carries a number still to come.
	newer=$(printf '%s\n%s\n' "$newest" "$version" | sort -t. -k1,1n -k2,2n -k3,3n | tail -n 1)
	[ "$newer" = "$version" ] || fail "version.h says $version, older than the newest release $newest"
fi
page=$source/man/quv_serial_lt.3
grep -q "^\.TH QUV_SERIAL_LT 3 $date " "$page" || fail "the manual page is not dated $date, the newest release"
echo "the manual page is dated $date"
for manifest in library.properties library.json; do
	case $manifest in
	*.properties) listed=$(sed -n 's/^version=//p' "$source/$manifest") ;;
	*.json) listed=$("${PYTHON:-python3}" -c 'import json, sys; print(json.load(open(sys.argv[1]))["version"])' "$source/$manifest") ||
		fail "$manifest is not valid JSON with a version" ;;
	esac
	[ "$listed" = "$version" ] || fail "$manifest says version '$listed', version.h $version"
	echo "$manifest: $listed"
done
