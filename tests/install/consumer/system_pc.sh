#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# system_pc.sh CMAKE BUILD WORK PKG_CONFIG LIBDIR: install BUILD with the
# prefix /usr into WORK with DESTDIR, as a package build does, and require
# quv.pc to give no more than a library in /usr needs: -lquv alone where
# LIBDIR is one of pkg-config's system directories, since it leaves those
# out, and -L/usr/LIBDIR before it where not.  The install must write
# nothing into BUILD but its manifest.
set -eu
cmake=$1 build=$2 work=$3 pkg_config=$4 libdir=$5
rm -rf "$work"
DESTDIR=$work sh "$(dirname "$0")/../install-only.sh" "$build" "$cmake" --install "$build" --prefix /usr >/dev/null
case $libdir in
/*) dir=$libdir ;;
*) dir=/usr/$libdir ;;
esac
want="-L$dir -lquv"
system=$("$pkg_config" --variable=pc_system_libdirs pkg-config 2>/dev/null || echo /usr/lib)
for d in $(echo "$system" | tr ':' ' '); do
	[ "$d" = "$dir" ] && want=-lquv
done
got=$(echo $(PKG_CONFIG_LIBDIR=$work$dir/pkgconfig PKG_CONFIG_PATH='' "$pkg_config" --cflags --libs quv))
cat "$work$dir/pkgconfig/quv.pc"
echo "pkg-config --cflags --libs quv: $got"
[ "$got" = "$want" ] || {
	echo "FAIL: want '$want'" >&2
	exit 1
}
