#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# rpm.sh DIST VERSION RPMLINTRC CONFIG ROOT LIBDIR: checks on the RPMs in
# DIST, then unpacks both into ROOT for the consumers.
#
#   - quv holds /usr/LIBDIR/libquv.so.1*, and provides the SONAME and its
#     version node as rpmbuild finds them;
#   - quv-devel requires exactly this quv, and holds the header, the link
#     libquv.so, quv.pc, the CMake package and the manual pages;
#   - both say License: MIT, and carry the licence and the changelog;
#   - rpmlint finds no error, with the filters of RPMLINTRC and the
#     configuration CONFIG.
#
# RPM, RPMLINT and RPM2CPIO name the programs.
set -eu
dir=$1 version=$2 rpmlintrc=$3 config=$4 root=$5 libdir=/usr/$6
RPM=${RPM:-rpm}
RPMLINT=${RPMLINT:-rpmlint}
RPM2CPIO=${RPM2CPIO:-rpm2cpio}

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

mkdir -p "$(dirname "$root")"
runtime=$(ls "$dir"/quv-"$version"-1.*.rpm) || fail "no quv package"
devel=$(ls "$dir"/quv-devel-"$version"-1.*.rpm) || fail "no quv-devel package"
static=$(ls "$dir"/quv-static-"$version"-1.*.rpm) || fail "no quv-static package"

query() { "$RPM" -qp "$@" 2>/dev/null; }
has() {
	echo "$2" | grep -Eq "$3" || fail "$(basename "$1"): no $4 matching '$3'"
}
runtime_files=$(query -l "$runtime")
devel_files=$(query -l "$devel")
provides=$(query --provides "$runtime")
echo "quv provides: $(echo $provides)"
has "$runtime" "$provides" '^libquv\.so\.1\(\)\(64bit\)$' provide
has "$runtime" "$provides" '^libquv\.so\.1\(QUV_1\.0\)\(64bit\)$' provide
has "$runtime" "$runtime_files" "^$libdir/libquv\\.so\\.1\$" file
has "$runtime" "$runtime_files" "^$libdir/libquv\\.so\\.$version\$" file
has "$runtime" "$runtime_files" '^/usr/share/licenses/quv/LICENSE$' file
has "$runtime" "$runtime_files" '^/usr/share/doc/quv/CHANGELOG\.md$' file
! echo "$runtime_files" | grep -Eq "^(/usr/include|$libdir/libquv\\.so\$)" || fail "quv holds development files"
requires=$(query --requires "$devel")
echo "quv-devel requires: $(echo $requires)"
has "$devel" "$requires" "^quv\\(x86-64\\) = $version-1\$" requirement
for file in /usr/include/quv/serial.h $libdir/libquv.so $libdir/pkgconfig/quv.pc \
	$libdir/cmake/quv/quvConfig.cmake /usr/share/man/man3/quv_serial_lt.3.gz /usr/share/licenses/quv-devel/LICENSE; do
	has "$devel" "$devel_files" "^$file\$" file
done
# The static library in quv-static alone, which requires quv-devel.
has "$static" "$(query -l "$static")" "^$libdir/libquv\\.a\$" file
! echo "$devel_files" | grep -q 'libquv\.a$' || fail "quv-devel holds the static library"
has "$static" "$(query --requires "$static")" "^quv-devel\\(x86-64\\) = $version-1\$" requirement
has "$static" "$(query -l "$static")" "^$libdir/cmake/quv/quv-static-targets\\.cmake\$" file
for rpm in "$runtime" "$devel" "$static"; do
	[ "$(query --queryformat '%{LICENSE}' "$rpm")" = MIT ] || fail "$(basename "$rpm"): License is not MIT"
	query --changelog "$rpm" | grep -q "$version-1" || fail "$(basename "$rpm"): no changelog"
done
echo "files, provides, requires, licence and changelog as they should be"

# rpmlint warns when run as root; that is not about the packages.
status=0
[ -f "$config" ] || fail "$config: no such file"
"$RPMLINT" -c "$config" -r "$rpmlintrc" "$runtime" "$devel" "$static" >"$root.rpmlint" || status=$?
cat "$root.rpmlint"
[ "$status" -eq 0 ] || fail "rpmlint exits with $status"
! grep -q ': E: ' "$root.rpmlint" || fail "rpmlint reports errors"
grep -q '3 packages and 0 specfiles checked' "$root.rpmlint" || fail "rpmlint checked other than the three packages"
echo "rpmlint: no errors"

rm -rf "$root"
mkdir -p "$root"
for rpm in "$runtime" "$devel" "$static"; do
	(cd "$root" && "$RPM2CPIO" "$rpm" | cpio -idm --quiet)
done
echo "unpacked into $root"
sh "$(dirname "$0")/../artefact/artefact.sh" archive "$root$libdir/libquv.a"
