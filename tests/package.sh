#!/bin/sh
# package.sh DIR VERSION: checks on the Debian packages that CPack wrote
# into DIR, then unpacks both into DIR/root for the consumers.
#
#   - libquv1 and libquv-dev are there, with their sections, Multi-Arch:
#     same, the -dev package depending on exactly this libquv1, and a
#     shlibs and a symbols file for the SONAME, the latter listing what
#     the library exports;
#   - lintian finds no error and no warning that the packages do not
#     override (each override gives its reason).
#
# DPKG_DEB and LINTIAN name the programs (default: dpkg-deb, lintian).
set -eu

dir=$1 version=$2
DPKG_DEB=${DPKG_DEB:-dpkg-deb}
LINTIAN=${LINTIAN:-lintian}

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

runtime=$(ls "$dir"/libquv1_"$version"_*.deb) || fail "no libquv1 package"
dev=$(ls "$dir"/libquv-dev_"$version"_*.deb) || fail "no libquv-dev package"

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

control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
"$DPKG_DEB" -e "$runtime" "$control"
grep -q '^libquv 1 libquv1 ' "$control/shlibs" || fail "no shlibs entry for libquv.so.1"
grep -q '^libquv.so.1 libquv1 ' "$control/symbols" || fail "no symbols file for libquv.so.1"
echo "shlibs: $(cat "$control/shlibs")"

# lintian warns when run as root; that is not about the packages.
"$LINTIAN" --fail-on error,warning --display-info "$runtime" "$dev" ||
	fail "lintian reports errors or warnings that are not overridden"
echo "lintian: no errors, no warnings left"

rm -rf "$dir/root"
mkdir -p "$dir/root"
for deb in "$runtime" "$dev"; do
	"$DPKG_DEB" -x "$deb" "$dir/root"
done
echo "unpacked into $dir/root"

# The symbols file lists what the packaged library exports, each at its
# version node, as dpkg names them: the node itself is NODE@NODE.
exported=$(readelf --dyn-syms -W "$dir"/root/usr/lib/*/libquv.so.1.0.0 |
	awk '$1 ~ /^[0-9]+:$/ && NF >= 8 && $(NF - 1) != "UND" {
		name = $NF; if (!sub(/@@/, "@", name)) name = name "@" name; print name }' | sort)
listed=$(sed -n 's/^ \([^ ]*\) .*/\1/p' "$control/symbols" | sort)
[ "$exported" = "$listed" ] || fail "the symbols file lists '$(echo $listed)', the library exports '$(echo $exported)'"
echo "symbols: $(echo $listed)"

# man 3 NAME finds the page for each of the six, where man-db is there
# to ask.
if command -v man >/dev/null 2>&1; then
	for name in quv_serial_lt quv_serial_gt quv_serial_le quv_serial_ge quv_serial_eq quv_serial_ne; do
		page=$(man -M "$dir/root/usr/share/man" -w 3 "$name") || fail "man 3 $name finds no page"
		echo "man 3 $name: $page"
	done
fi
