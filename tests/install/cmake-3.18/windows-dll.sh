#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# windows-dll.sh QUV_SOURCE_DIR: the library alone (-DBUILD_TESTING=OFF)
# for 64-bit Windows, configured with the cmake on the PATH (or $CMAKE)
# and the user's own toolchain file beside this script
# (windows-toolchain.cmake), built, and installed into a scratch prefix,
# which must hold the DLL, libquv-1.dll, exporting the six and nothing
# else, its import library for -lquv, libquv.dll.a, and quv.lib, the
# import library for MSVC-ABI programs (llvm-dlltool, found through the
# clang installed).  CI runs it on Debian 11, whose CMake is 3.18.4, with
# mingw-w64, llvm and clang installed.  Scratch files go to $WORK_DIR
# (emptied first) or a temporary folder, removed after a pass.
set -eu
if [ $# -ne 1 ]; then
	echo "usage: $0 QUV_SOURCE_DIR" >&2
	exit 2
fi
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cmake=${CMAKE:-cmake}
if [ -n "${WORK_DIR:-}" ]; then
	work=$WORK_DIR
	rm -rf "$work"
	mkdir -p "$work"
	keep=yes
else
	work=$(mktemp -d)
	keep=no
fi
fail() {
	echo "FAIL: $*" >&2
	exit 1
}

"$cmake" --version | head -n 1
"$cmake" -S "$source_dir" -B "$work/build" "-DCMAKE_TOOLCHAIN_FILE=$here/windows-toolchain.cmake" -DBUILD_TESTING=OFF
"$cmake" --build "$work/build"
"$cmake" --install "$work/build" --prefix "$work/prefix"
for file in bin/libquv-1.dll lib/libquv.dll.a lib/quv.lib lib/cmake/quv/quvConfig.cmake include/quv/serial.h; do
	[ -f "$work/prefix/$file" ] || fail "the install holds no $file"
done
# The DLL's export table: the six, by name, and nothing more.
table=$(x86_64-w64-mingw32-objdump -p "$work/prefix/bin/libquv-1.dll") || fail "objdump -p libquv-1.dll"
exports=$(printf '%s\n' "$table" | awk '/\[Ordinal\/Name Pointer\] Table/ { on = 1; next } on && !NF { exit } on { print $NF }' | sort)
want=$(printf 'quv_serial_%s\n' eq ge gt le lt ne)
[ "$exports" = "$want" ] || fail "libquv-1.dll exports '$exports', not the six"
echo "$exports"
[ $keep = yes ] || rm -rf "$work"
echo "windows-dll.sh: CMake $("$cmake" --version | sed -n '1s/.* //p') builds the Windows DLL and its import libraries"
