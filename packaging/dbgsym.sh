#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# dbgsym.sh LIBRARY RUNTIME_DEB DIR: write into DIR the debug symbol
# package of RUNTIME_DEB, as debhelper makes one: PACKAGE-dbgsym_VERSION_
# ARCH.ddeb, holding the debug information of LIBRARY (the unstripped
# library that RUNTIME_DEB holds stripped) at
# /usr/lib/debug/.build-id/xx/rest.debug, its documentation a link to the
# runtime's, and the fields that name it a package of debug symbols.
#
# Every file's time is SOURCE_DATE_EPOCH, and dpkg-deb stamps the package
# with it too, so the same library gives the same bytes.
set -eu
library=$1 runtime=$2 dir=$3
: "${SOURCE_DATE_EPOCH:?}"
OBJCOPY=${OBJCOPY:-objcopy}
READELF=${READELF:-readelf}

field() { dpkg-deb -f "$runtime" "$1"; }
package=$(field Package)
version=$(field Version)
arch=$(field Architecture)
id=$("$READELF" -n "$library" | sed -n 's/.*Build ID: *//p')
[ -n "$id" ] || {
	echo "FAIL: $library has no build-id" >&2
	exit 1
}
prefix=$(echo "$id" | cut -c1-2)
rest=$(echo "$id" | cut -c3-)

root=$(mktemp -d)
chmod 755 "$root"
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/DEBIAN" "$root/usr/lib/debug/.build-id/$prefix" "$root/usr/share/doc"
"$OBJCOPY" --only-keep-debug --compress-debug-sections "$library" "$root/usr/lib/debug/.build-id/$prefix/$rest.debug"
chmod 644 "$root/usr/lib/debug/.build-id/$prefix/$rest.debug"
ln -s "$package" "$root/usr/share/doc/$package-dbgsym"
cat >"$root/DEBIAN/control" <<CONTROL
Package: $package-dbgsym
Source: quv
Version: $version
Auto-Built-Package: debug-symbols
Architecture: $arch
Maintainer: $(field Maintainer)
Installed-Size: $(du -sk "$root/usr" | cut -f1)
Depends: $package (= $version)
Section: debug
Priority: optional
Multi-Arch: same
Description: debug symbols for $package
Build-Ids: $id
CONTROL
(cd "$root" && find usr -type f | sort | xargs md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
find "$root" -depth -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$root" "$dir/${package}-dbgsym_${version}_${arch}.ddeb" >/dev/null
echo "$dir/${package}-dbgsym_${version}_${arch}.ddeb"
