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
#
# The pages (every *.md but CHANGELOG.md, docs/, examples/ and the manual
# page) write a placeholder (<version>) where a number is an example, and
# this reads only the fields that must carry this tree's version: a file
# or package name with quv and a full version in it (libquv.so.1.3.0,
# quv-1.3.0.tar.gz, libquv1_1.3.0-1) and the version given to
# source-tarball.sh carry version.h's number; the library's major version
# in its names (libquv.so.1, libquv-1.dll, libquv.1.dylib, the package
# libquv1, compatibility version 1.0.0) is version.h's major; a minimum
# version asked of find_package, Meson or pkg-config (quv >= 1.2) is one
# this tree satisfies; and the shlibs minimum quoted (libquv1 (>= 1.1.0))
# is packaging's QUV_ABI_MINIMUM.
set -eu
source=$1
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
changelog=$source/CHANGELOG.md
version=$(sh "$source/packaging/source-version.sh" "$source") || fail "no version in include/quv/version.h"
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
minimum=$(sed -n 's/^set(QUV_ABI_MINIMUM \([0-9.]*\))$/\1/p' "$source/packaging/QuvPackage.cmake" 2>/dev/null || true)
stale=
for page in "$source"/*.md "$source"/docs/*.md "$source"/examples/*.md "$source"/man/*.3; do
	[ -f "$page" ] && [ "${page##*/}" != CHANGELOG.md ] || continue
	awk -v version="$version" -v minimum="$minimum" -v page="${page#"$source"/}" '
	function bad(what) { print page ":" FNR ": " what; status = 1 }
	# Each X.Y.Z in text, one after the other.
	function each(text, pattern) { found = 0; rest = text
		while (match(rest, pattern)) { list[++found] = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH) }
		return found }
	function newer(a, b,   x, y, i) { split(a, x, "."); split(b, y, ".")
		for (i = 1; i <= 3; i++) if (x[i] + 0 != y[i] + 0) return x[i] + 0 > y[i] + 0
		return 0 }
	BEGIN { split(version, v, "."); major = v[1]; full = "[0-9]+\\.[0-9]+\\.[0-9]+"; status = 0 }
	{
		line = $0
		# Files named after the tree: its full version.
		n = each(line, "[A-Za-z0-9_./+*-]*quv[A-Za-z0-9_./+*-]*")
		for (i = 1; i <= n; i++) { word[i] = list[i] }
		for (i = 1; i <= n; i++) {
			if (each(word[i], full)) for (j = 1; j <= found; j++) if (list[j] != version) bad(word[i] " names " list[j] ", version.h " version)
			w = word[i]
			if (match(w, /libquv\.so\.[0-9]+/) || match(w, /libquv-[0-9]+\.dll/) || match(w, /libquv\.[0-9]+\.dylib/) || match(w, /^libquv[0-9]+/)) {
				m = substr(w, RSTART, RLENGTH); gsub(/[^0-9]/, "", m)
				if (m != major) bad(w " has major version " m ", version.h " major)
			}
		}
		if (line ~ /source-tarball\.sh/ && each(line, full)) for (j = 1; j <= found; j++) if (list[j] != version) bad("source-tarball.sh given " list[j] ", version.h " version)
		if (match(line, /compatibility version [0-9]+\.[0-9]+\.[0-9]+/)) {
			m = substr(line, RSTART + 22, RLENGTH - 22); if (m != major ".0.0") bad("compatibility version " m ", version.h major " major)
		}
		# What a user asks for: this version or an older one of its major.
		if (match(line, /find_package\(quv [0-9][0-9.]*/) || match(line, /dependency\(.quv., version: .>=[0-9][0-9.]*/) ||
		    match(line, /(^|[^a-z_])quv >= ?[0-9][0-9.]*/)) {
			asked = substr(line, RSTART, RLENGTH); sub(/.*[ =]/, "", asked); split(asked, a, ".")
			if (a[1] != major || newer(asked ".0.0", version)) bad("asks for quv " asked ", which " version " does not satisfy")
		}
		if (minimum != "" && match(line, /libquv[0-9]+ \(>= [0-9.]+\)/)) {
			m = substr(line, RSTART, RLENGTH); sub(/.*>= /, "", m); sub(/\)$/, "", m)
			if (m != minimum) bad("the shlibs minimum is " minimum ", not " m)
		}
	}
	END { exit status }' "$page" >&2 || stale="$stale ${page#"$source"/}"
done
[ -z "$stale" ] || fail "a version in$stale is not this tree's"
major=${version%%.*}
echo "the pages name version $version, major $major${minimum:+, shlibs minimum $minimum}"
