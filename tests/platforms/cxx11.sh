#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cxx11.sh CMAKE SOURCE WORK CXX...: the library alone, built as C++11
# with each compiler, pedantic and with warnings as errors: C++11 is all
# it asks for.
set -eu
cmake=$1 source=$2 work=$3
shift 3
mkdir -p "$work"
for cxx in "$@"; do
	build=$work/$(basename "$cxx")
	rm -rf "$build"
	"$cmake" -S "$source" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_STANDARD=11 \
		-DCMAKE_CXX_STANDARD_REQUIRED=ON -DCMAKE_CXX_EXTENSIONS=OFF -DCMAKE_CXX_FLAGS=-pedantic-errors \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=OFF >"$build.log"
	"$cmake" --build "$build" -v >>"$build.log" || {
		cat "$build.log"
		exit 1
	}
	grep -q -- '-std=c++11' "$build.log" || {
		cat "$build.log"
		echo "FAIL: $cxx did not compile the library as C++11" >&2
		exit 1
	}
	echo "$cxx: the library builds as C++11, pedantic, warnings as errors"
done
