#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# generic.sh CMAKE SOURCE WORK: docs/platforms.md's microcontroller
# example as the page gives it: its toolchain file, written to
# cortex-m4f.cmake, and the commands after it, run in a folder that holds
# quv (the source tree) and that file, with nothing else set.  Configure
# must say no warning, and the build and the install must give libquv.a.
set -eu
cmake=$1 source=$2 work=$3
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
page=$source/docs/platforms.md
# block LANGUAGE FIRST-LINE: the code block in LANGUAGE that starts with
# FIRST-LINE; with FIRST-LINE empty, the first block in LANGUAGE after
# that one.
toolchain=$(awk '$0 == "```cmake" { on = 1; n = 0; next } on && /^```$/ { on = 0; if (found) exit; next }
	on && n++ == 0 && $0 == "# cortex-m4f.cmake" { found = 1 } on && found { print }' "$page")
commands=$(awk '$0 == "# cortex-m4f.cmake" { seen = 1; next } seen && $0 == "```sh" { on = 1; next }
	on && /^```$/ { exit } on { print }' "$page")
[ -n "$toolchain" ] || fail "docs/platforms.md has no cortex-m4f.cmake block"
[ -n "$commands" ] || fail "docs/platforms.md has no commands after cortex-m4f.cmake"
rm -rf "$work"
mkdir -p "$work"
ln -s "$source" "$work/quv"
printf '%s\n' "$toolchain" >"$work/cortex-m4f.cmake"
printf '%s\n' "$commands" >"$work/commands.sh"
echo "::: docs/platforms.md, as written:"
cat "$work/cortex-m4f.cmake" "$work/commands.sh"
# The page's cmake is the one on PATH; this build's is put first there.
PATH=$(dirname "$cmake"):$PATH
export PATH
(cd "$work" && sh -ex commands.sh) >"$work/log" 2>&1 || {
	cat "$work/log"
	fail "the page's commands failed"
}
cat "$work/log"
! grep -q 'CMake Warning' "$work/log" || fail "configure warned"
[ -e "$work/build-m4/src/libquv.a" ] || fail "no libquv.a in the build"
ls "$work"/sysroot/lib*/libquv.a >/dev/null 2>&1 || fail "no libquv.a in the install"
echo "the page's toolchain file and commands build and install libquv.a, with no warning"
