#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# generic.sh CMAKE SOURCE WORK: a microcontroller user's own toolchain
# file (user-toolchain.cmake, beside this script) and nothing else set:
# configure must say no warning, and the build must give libquv.a.
set -eu
cmake=$1 source=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$(dirname "$work")"
"$cmake" -S "$source" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$here/user-toolchain.cmake" >"$work.log" 2>&1 || {
	cat "$work.log"
	exit 1
}
cat "$work.log"
if grep -q 'CMake Warning' "$work.log"; then
	echo "FAIL: configure warned" >&2
	exit 1
fi
"$cmake" --build "$work"
[ -e "$work/src/libquv.a" ] || {
	echo "FAIL: no libquv.a" >&2
	exit 1
}
