#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# toolchain.sh CMAKE SOURCE WORK NAME: an example of docs/platforms.md
# as the page gives it: a user's own toolchain file, the block that starts
# "# NAME.cmake", written to NAME.cmake, and the commands after it, run in
# a folder that holds quv (the source tree) and that file, with nothing
# else set.  Configure must say no warning, the build and the install must
# give libquv.a, and where the linker is not an ELF linker (NAME wasm32-*)
# no ELF option may reach it.
set -eu
cmake=$1 source=$2 work=$3 name=$4
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
page=$source/docs/platforms.md
# The cmake block whose first line is "# NAME.cmake", and the first sh
# block after it.
toolchain=$(awk '$0 == "```cmake" { on = 1; n = 0; next } on && /^```$/ { on = 0; if (found) exit; next }
	on && n++ == 0 && $0 == first { found = 1 } on && found { print }' first="# $name.cmake" "$page")
commands=$(awk '$0 == first { seen = 1; next } seen && $0 == "```sh" { on = 1; next }
	on && /^```$/ { exit } on { print }' first="# $name.cmake" "$page")
[ -n "$toolchain" ] || fail "docs/platforms.md has no $name.cmake block"
[ -n "$commands" ] || fail "docs/platforms.md has no commands after $name.cmake"
rm -rf "$work"
mkdir -p "$work"
ln -s "$source" "$work/quv"
printf '%s\n' "$toolchain" >"$work/$name.cmake"
printf '%s\n' "$commands" >"$work/commands.sh"
echo "::: docs/platforms.md, as written:"
cat "$work/$name.cmake" "$work/commands.sh"
# The page's cmake is the one on PATH; this build's is put first there.
PATH=$(dirname "$cmake"):$PATH
export PATH
(cd "$work" && sh -ex commands.sh) >"$work/log" 2>&1 || {
	cat "$work/log"
	fail "the page's commands failed"
}
cat "$work/log"
! grep -q 'CMake Warning' "$work/log" || fail "configure warned"
find "$work" -path "$work/quv" -prune -o -path '*/src/libquv.a' -print | grep -q . || fail "no libquv.a in the build"
ls "$work"/sysroot/lib*/libquv.a >/dev/null 2>&1 || fail "no libquv.a in the install"
case $name in
wasm32-*)
	# What the build ran: the commands that ninja or make was given.
	files=$(find "$work" -path "$work/quv" -prune -o \( -name build.ninja -o -name '*.make' -o -name link.txt \) -print)
	[ -n "$files" ] || fail "no build files to read the commands from"
	options=$(echo "$files" | xargs grep -hoE -e '--version-script|--as-needed|--build-id|-z,(relro|now|defs|noexecstack)|-fno-semantic-interposition|-shared' | sort -u)
	[ -z "$options" ] || fail "ELF options reached the build: $(echo $options)"
	echo "no ELF option in the build"
	;;
esac
echo "the page's $name.cmake and commands build and install libquv.a, with no warning"
