#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# install-only.sh BUILD COMMAND...: run COMMAND, an install of BUILD, and
# require that it wrote nothing into BUILD but CMake's own
# install_manifest.txt: after a sudo install, whatever else it wrote there
# would be root's.  tests/ and Testing/ are left out, where other tests
# write meanwhile (and where the tests' scratch prefix lies).
set -eu
build=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# list FILE: the paths in BUILD, sorted, into FILE.
list() {
	(cd "$build" && find . -path ./tests -prune -o -path ./Testing -prune -o -print) >"$1.unsorted"
	LC_ALL=C sort "$1.unsorted" >"$1"
}
list "$work/before"
"$@"
list "$work/after"
LC_ALL=C comm -13 "$work/before" "$work/after" >"$work/added"
if grep -vqx './install_manifest.txt' "$work/added"; then
	echo "FAIL: the install wrote into the build tree $build:" >&2
	grep -vx './install_manifest.txt' "$work/added" >&2
	exit 1
fi
