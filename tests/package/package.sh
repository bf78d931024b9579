#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# package.sh DIST VERSION MINIMUM ROOT: checks on the Debian packages in
# DIST, then unpacks libquv1 and libquv-dev into ROOT for the consumers.
#
#   - libquv1, libquv-dev and libquv1-dbgsym are there, with their
#     sections, Multi-Arch: same, the -dev and -dbgsym packages depending
#     on exactly this libquv1;
#   - libquv1 has the ldconfig trigger and no maintainer scripts, a shlibs
#     entry for the SONAME with the minimum version MINIMUM, and a symbols
#     file listing what the library exports;
#   - the library carries no .comment, and the debug file in
#     libquv1-dbgsym is named after its build-id;
#   - lintian finds no error and no warning that the packages do not
#     override (each override gives its reason), and with the overrides
#     ignored only the two that they name.
#
# DPKG_DEB and LINTIAN name the programs (default: dpkg-deb, lintian).
set -eu

dir=$1 version=$2 minimum=$3 root=$4
DPKG_DEB=${DPKG_DEB:-dpkg-deb}
LINTIAN=${LINTIAN:-lintian}
READELF=${READELF:-readelf}

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

runtime=$(ls "$dir"/libquv1_"$version"_*.deb) || fail "no libquv1 package"
dev=$(ls "$dir"/libquv-dev_"$version"_*.deb) || fail "no libquv-dev package"
dbgsym=$(ls "$dir"/libquv1-dbgsym_"$version"_*.ddeb) || fail "no libquv1-dbgsym package"

field() { "$DPKG_DEB" -f "$1" "$2"; }
expect() {
	got=$(field "$1" "$2")
	echo "$(basename "$1"): $2: $got"
	[ "$got" = "$3" ] || fail "$(basename "$1"): $2 is '$got', want '$3'"
}
expect "$runtime" Section libs
expect "$runtime" Multi-Arch same
expect "$dev" Section libdevel
expect "$dev" Multi-Arch same
expect "$dev" Depends "libquv1 (= $version)"
# libquv-dev holds the static library and its export file.
for file in libquv.a cmake/quv/quv-static-targets.cmake cmake/quv/quv-shared-targets.cmake; do
	"$DPKG_DEB" -c "$dev" | grep -q "/usr/lib/[^/]*/$file\$" || fail "libquv-dev has no $file"
done
short() { field "$1" Description | head -n 1; }
[ "$(short "$runtime")" = "RFC 1982 serial number comparison - shared library" ] ||
	fail "libquv1's short description is '$(short "$runtime")'"
[ "$(short "$dev")" = "RFC 1982 serial number comparison - development files" ] ||
	fail "libquv-dev's short description is '$(short "$dev")'"
echo "short descriptions: $(short "$runtime"); $(short "$dev")"
expect "$dbgsym" Section debug
expect "$dbgsym" Depends "libquv1 (= $version)"

control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
"$DPKG_DEB" -e "$runtime" "$control"
expect_shlibs="libquv 1 libquv1 (>= $minimum)"
[ "$(cat "$control/shlibs")" = "$expect_shlibs" ] || fail "shlibs is '$(cat "$control/shlibs")', want '$expect_shlibs'"
echo "shlibs: $(cat "$control/shlibs")"
grep -q '^libquv.so.1 libquv1 ' "$control/symbols" || fail "no symbols file for libquv.so.1"
grep -qx 'activate-noawait ldconfig' "$control/triggers" || fail "no ldconfig trigger"
for script in preinst postinst prerm postrm; do
	[ ! -e "$control/$script" ] || fail "libquv1 has a $script"
done
echo "control: the ldconfig trigger, no maintainer scripts"

# lintian warns when run as root; that is not about the packages.
"$LINTIAN" --fail-on error,warning --display-info "$runtime" "$dev" "$dbgsym" ||
	fail "lintian reports errors or warnings that are not overridden"
tags=$("$LINTIAN" --no-override "$runtime" "$dev" "$dbgsym" | sed -n 's/^[EW]: [^ ]* \([a-z0-9-]*\).*/\1/p' | sort -u | tr '\n' ' ')
echo "lintian --no-override: $tags"
[ "$tags" = "initial-upload-closes-no-bugs shared-library-lacks-prerequisites " ] ||
	fail "lintian --no-override reports '$tags'"
echo "lintian: no errors, no warnings left"

rm -rf "$root"
mkdir -p "$root"
for deb in "$runtime" "$dev"; do
	"$DPKG_DEB" -x "$deb" "$root"
done
echo "unpacked into $root"
library=$(ls "$root"/usr/lib/*/libquv.so.1.*) || fail "libquv1 holds no libquv.so.1.*"
# What the packages hold, not only what lintian says of them: the
# static library in libquv-dev defines the six.
sh "$(dirname "$0")/../artefact/artefact.sh" archive "$(ls "$root"/usr/lib/*/libquv.a)"

# The symbols file lists what the packaged library exports, each at its
# version node, as dpkg names them: the node itself is NODE@NODE.
exported=$("$READELF" --dyn-syms -W "$library" |
	awk '$1 ~ /^[0-9]+:$/ && NF >= 8 && $(NF - 1) != "UND" {
		name = $NF; if (!sub(/@@/, "@", name)) name = name "@" name; print name }' | sort)
listed=$(sed -n 's/^ \([^ ]*\) .*/\1/p' "$control/symbols" | sort)
[ "$exported" = "$listed" ] || fail "the symbols file lists '$(echo $listed)', the library exports '$(echo $exported)'"
echo "symbols: $(echo $listed)"

! "$READELF" -S -W "$library" | grep -q '\.comment' || fail "the library has a .comment section"
id=$("$READELF" -n "$library" | sed -n 's/.*Build ID: *//p')
debug=usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug
"$DPKG_DEB" -c "$dbgsym" | grep -q " \./$debug\$" || fail "libquv1-dbgsym has no $debug"
[ "$(field "$dbgsym" Build-Ids)" = "$id" ] || fail "libquv1-dbgsym names build-id '$(field "$dbgsym" Build-Ids)'"
echo "stripped, no .comment; libquv1-dbgsym holds /$debug"

# man 3 NAME finds the page for each of the six, where man-db is there
# to ask.
if command -v man >/dev/null 2>&1; then
	for name in $(sh "$(dirname "$0")/../artefact/artefact.sh" names); do
		page=$(man -M "$root/usr/share/man" -w 3 "$name") || fail "man 3 $name finds no page"
		echo "man 3 $name: $page"
	done
fi
