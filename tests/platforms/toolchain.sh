#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# toolchain.sh CMAKE SOURCE WORK NAME TOOLCHAIN COMMANDS: an example of
# docs/platforms.md as the page gives it: a user's own toolchain file,
# the block named TOOLCHAIN (tests/blocks.sh), which starts
# "# NAME.cmake", written to NAME.cmake, and the commands of the block
# named COMMANDS, run in a folder that holds quv (the source tree) and
# that file, with nothing else set.  Configure must say no warning, the
# build and the install must give libquv.a, and where the linker is not
# an ELF linker (NAME wasm32-*) no ELF option may reach it.
set -eu
cmake=$1 source=$2 work=$3 name=$4 toolchain_block=$5 commands_block=$6
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
toolchain=$(sh "$source/tests/blocks.sh" extract "$source" docs/platforms.md "$toolchain_block")
commands=$(sh "$source/tests/blocks.sh" extract "$source" docs/platforms.md "$commands_block")
[ "$(printf '%s\n' "$toolchain" | head -n 1)" = "# $name.cmake" ] || fail "docs/platforms.md's $toolchain_block does not start with '# $name.cmake'"
[ -n "$commands" ] || fail "docs/platforms.md's $commands_block is empty"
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
