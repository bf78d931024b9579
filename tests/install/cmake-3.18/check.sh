#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# check.sh QUV_SOURCE_DIR [PREFIX [LIBDIR]]: the consumers of quv written
# for CMake 3.18 (Debian 11), with the cmake on the PATH (or $CMAKE):
#   1. find-package/ against the quv installed in PREFIX (default
#      /usr/local, where the README's Install block puts it), with its
#      library directory LIBDIR under PREFIX (default: lib or
#      lib/<triple>, which CMake searches): built and run; where PREFIX
#      holds libquv.so.1, the program needs it;
#   2. subdirectory/, which takes the quv source tree in, once with
#      add_subdirectory and once with FetchContent: configured with
#      nothing of quv's set, built, installed into a scratch prefix.  quv
#      must be static (no NEEDED libquv: readelf, or $READELF), force no
#      build type, install nothing, and the installed program must run
#      with an empty environment.
# Each program is the consumers' (tests/install/consumer/consumer.c), which
# checks the six against RFC 1982 and exits 1 on a mismatch.
#
# check.sh --windows-dll QUV_SOURCE_DIR: the library alone
# (-DBUILD_TESTING=OFF) for 64-bit Windows, configured with the user's
# own toolchain file beside this script (windows-toolchain.cmake), built,
# and installed into a scratch prefix, which must hold the DLL,
# libquv-1.dll, exporting the six and nothing else, its import library
# for -lquv, libquv.dll.a, and quv.lib, the import library for MSVC-ABI
# programs (made by llvm-dlltool, found through the clang installed).
# CI runs it on Debian 11 with mingw-w64, llvm and clang installed.
#
# Scratch files go to $WORK_DIR (emptied first) or a temporary folder,
# removed after a pass.  $CMAKE_GENERATOR, $CC and $CFLAGS are CMake's as
# ever.
set -eu
mode=consumers
if [ "${1:-}" = --windows-dll ]; then
	mode=windows-dll
	shift
	[ $# = 1 ] || set --
fi
if [ $# -lt 1 ] || [ $# -gt 3 ]; then
	echo "usage: $0 QUV_SOURCE_DIR [PREFIX [LIBDIR]] | $0 --windows-dll QUV_SOURCE_DIR" >&2
	exit 2
fi
source_dir=$(cd "$1" && pwd)
prefix=${2:-/usr/local}
libdir=${3:-lib}
here=$(cd "$(dirname "$0")" && pwd)
cmake=${CMAKE:-cmake}
readelf=${READELF:-readelf}
if [ -n "${WORK_DIR:-}" ]; then
	work=$WORK_DIR
	rm -rf "$work"
	mkdir -p "$work"
	keep=yes
else
	work=$(mktemp -d)
	keep=no
fi
# A build type from the environment (CMake 3.22 reads one) would hide
# whether quv forces its own.
unset CMAKE_BUILD_TYPE

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

# needs PROGRAM: the libquv that PROGRAM's dynamic section names, if any.
needs() {
	dynamic=$("$readelf" -d "$1") || fail "$readelf -d $1"
	printf '%s\n' "$dynamic" | sed -n 's/.*(NEEDED).*\[\(libquv[^]]*\)\].*/\1/p'
}

# cached BUILD NAME: NAME's value in BUILD's cache, empty where unset.
cached() {
	sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

"$cmake" --version | head -n 1

if [ $mode = windows-dll ]; then
	"$cmake" -S "$source_dir" -B "$work/build" "-DCMAKE_TOOLCHAIN_FILE=$here/windows-toolchain.cmake" -DBUILD_TESTING=OFF
	"$cmake" --build "$work/build"
	"$cmake" --install "$work/build" --prefix "$work/prefix"
	for file in bin/libquv-1.dll lib/libquv.dll.a lib/quv.lib lib/cmake/quv/quvConfig.cmake include/quv/serial.h; do
		[ -f "$work/prefix/$file" ] || fail "the install holds no $file"
	done
	# The DLL's export table: the six, by name, and nothing more.
	table=$(x86_64-w64-mingw32-objdump -p "$work/prefix/bin/libquv-1.dll") || fail "objdump -p libquv-1.dll"
	exports=$(printf '%s\n' "$table" | awk '/\[Ordinal\/Name Pointer\] Table/ { on = 1; next } on && !NF { exit } on { print $NF }' | sort)
	[ "$exports" = "$(printf 'quv_serial_%s\n' eq ge gt le lt ne)" ] || fail "libquv-1.dll exports '$exports', not the six"
	echo "$exports"
	[ $keep = yes ] || rm -rf "$work"
	echo "check.sh: CMake $("$cmake" --version | sed -n '1s/.* //p') builds the Windows DLL and its import libraries"
	exit 0
fi

echo "::: find-package: find_package(quv) in $prefix"
build=$work/find-package
# A library directory that CMake does not search (lib64, which Debian's
# CMake leaves out) is named, as the other install tests name it.
case $libdir in
lib | lib/*) find="-DCMAKE_PREFIX_PATH=$prefix" ;;
*) find="-Dquv_DIR=$prefix/$libdir/cmake/quv" ;;
esac
"$cmake" -S "$here/find-package" -B "$build" "$find"
case $(cached "$build" quv_DIR) in
"$prefix"/*) ;;
*) fail "find_package found quv in '$(cached "$build" quv_DIR)', not in $prefix" ;;
esac
"$cmake" --build "$build" --config Release
program=$(find "$build" -type f -name quv_find_package_318 | head -n 1)
[ -n "$program" ] || fail "no quv_find_package_318 in $build"
if ls "$prefix/$libdir"/libquv.so.1 "$prefix"/lib/*/libquv.so.1 >/dev/null 2>&1; then
	needed=$(needs "$program")
	[ "$needed" = libquv.so.1 ] || fail "$program does not link libquv.so.1 from $prefix"
fi
"$program" || fail "$program"

for mode in add_subdirectory FetchContent; do
	echo "::: subdirectory: the quv source tree through $mode"
	build=$work/$mode
	installed=$work/$mode-prefix
	if [ $mode = FetchContent ]; then
		fetch=ON
	else
		fetch=OFF
	fi
	"$cmake" -S "$here/subdirectory" -B "$build" "-DQUV_SOURCE_DIR=$source_dir" -DQUV_FETCHCONTENT=$fetch \
		"-DCMAKE_INSTALL_PREFIX=$installed"
	[ -z "$(cached "$build" CMAKE_BUILD_TYPE)" ] ||
		fail "$mode: the build type is '$(cached "$build" CMAKE_BUILD_TYPE)': quv set it"
	[ "$(cached "$build" QUV_INSTALL)" = OFF ] || fail "$mode: QUV_INSTALL is not OFF"
	[ "$(cached "$build" QUV_BUILD_TESTS)" = OFF ] || fail "$mode: QUV_BUILD_TESTS is not OFF"
	"$cmake" --build "$build" --config Release
	"$cmake" --install "$build" --config Release
	files=$(cd "$installed" && find . ! -type d | sort)
	[ "$files" = ./bin/quv_subdirectory_318 ] || fail "$mode: the install holds more than the program: $files"
	program=$installed/bin/quv_subdirectory_318
	needed=$(needs "$program")
	[ -z "$needed" ] || fail "$mode: $program needs $needed: quv is not static"
	env -i "$program" || fail "$mode: $program under env -i"
done

[ $keep = yes ] || rm -rf "$work"
echo "check.sh: the CMake 3.18 consumers pass"
