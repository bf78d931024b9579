#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# msvc.sh CMAKE BUILD WORK TARGET CLANG_CL LLD_LINK KERNEL32 TESTS EMULATOR...
#
# Installs the Windows build BUILD into WORK/prefix, then builds the
# conformance program as an MSVC-ABI caller (tests/conformance, with its
# kernel32 entry point): clang-cl --target=TARGET compiles it in MSVC mode,
# lld-link links it against the installed quv.lib and KERNEL32 (MinGW's
# import library) alone, with no C runtime.  It runs under EMULATOR,
# finding the DLL in the install's bin.
set -eu
cmake=$1 build=$2 work=$3 target=$4 clang_cl=$5 lld_link=$6 kernel32=$7 tests=$8
shift 8
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -e "$prefix/lib/quv.lib" ] || {
	echo "FAIL: the install has no lib/quv.lib" >&2
	exit 1
}
# /Zl names no default library in the object, /GS- asks for no security
# cookie from a C runtime there is not.  The source goes after --, or an
# absolute path would be read as an option: one that begins with /w as /w.
for source in conformance reference main_win32; do
	"$clang_cl" --driver-mode=cl --target="$target" /nologo /c /O2 /W4 /WX /Zl /GS- /clang:-ffreestanding \
		/I"$prefix/include" /I"$tests" /I"$tests/conformance" /Fo"$work/$source.obj" -- "$tests/conformance/$source.c"
done
# MinGW's import objects carry no safe-SEH table, which lld-link asks
# of every object on x86 unless told not to.
case $target in
i686-* | i386-*) machine="/machine:x86 /safeseh:no" ;;
*) machine=/machine:x64 ;;
esac
"$lld_link" /nologo $machine /nodefaultlib /entry:start /subsystem:console \
	/out:"$work/caller.exe" "$work/conformance.obj" "$work/reference.obj" "$work/main_win32.obj" \
	"$prefix/lib/quv.lib" "$kernel32"
WINEPATH=$prefix/bin "$@" "$work/caller.exe" >"$work/caller.out"
cat "$work/caller.out"
grep -Eq '^quv conformance: [1-9][0-9]* pairs, 0 mismatches' "$work/caller.out"
