#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# callers.sh LANGUAGE LIBDIR VECTORS WORK: build the caller in LANGUAGE
# (python, rust, pascal, fortran) against the installed shared library
# in LIBDIR, and run it on the table of vectors, judged by the conformance
# verdict (tests/conformance/judge.cmake).
#
# PYTHON, RUSTC, FPC, GFORTRAN and CMAKE name the programs.
set -eu
language=$1 libdir=$2 vectors=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
# judge PROGRAM INTERPRETER ARGS: INTERPRETER (may be empty) runs PROGRAM
# with ARGS, words joined by '|'.
judge() {
	exec "${CMAKE:-cmake}" "-DPROGRAM=$1" "-DEMULATOR=$2" "-DARGS=$3" -DEXIT_STATUS=ON -DTIMEOUT=120 \
		-P "$here/../conformance/judge.cmake"
}
# The caller declares the six as docs/languages.md tells a reader to: every
# line of the page's block for its language (languages-rust,
# languages-pascal, languages-fortran) stands in the caller's source.
declared_as_the_page_says() {
	sh "$here/../blocks.sh" extract "$here/../.." docs/languages.md "$1" "$work/$1"
	sed 's/^ *//' "$2" >"$work/$1.caller"
	sed 's/^ *//' "$work/$1" | while IFS= read -r line; do
		grep -qxF -- "$line" "$work/$1.caller" || {
			echo "FAIL: $2 does not declare the six as docs/languages.md's $1 does: no line '$line'" >&2
			exit 1
		}
	done
}
case $language in
python)
	judge "$here/caller.py" "${PYTHON:-python3}" "$libdir/libquv.so.1|$vectors"
	;;
rust)
	declared_as_the_page_says languages-rust "$here/caller.rs"
	"${RUSTC:-rustc}" --edition 2021 -O -L "native=$libdir" -C "link-arg=-Wl,-rpath,$libdir" \
		-o "$work/caller" "$here/caller.rs"
	;;
pascal)
	declared_as_the_page_says languages-pascal "$here/caller.pas"
	"${FPC:-fpc}" -v0 -O2 "-Fl$libdir" -k-rpath "-k$libdir" "-FU$work" "-o$work/caller" "$here/caller.pas"
	;;
fortran)
	declared_as_the_page_says languages-fortran "$here/caller.f90"
	"${GFORTRAN:-gfortran}" -std=f2008 -Wall -Werror -O2 -o "$work/caller" "$here/caller.f90" \
		-L"$libdir" -lquv -Wl,-rpath,"$libdir"
	;;
*)
	echo "unknown language $language" >&2
	exit 2
	;;
esac
judge "$work/caller" "" "$vectors"
