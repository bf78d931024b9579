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
case $language in
python)
	judge "$here/caller.py" "${PYTHON:-python3}" "$libdir/libquv.so.1|$vectors"
	;;
rust)
	"${RUSTC:-rustc}" --edition 2021 -O -L "native=$libdir" -C "link-arg=-Wl,-rpath,$libdir" \
		-o "$work/caller" "$here/caller.rs"
	;;
pascal)
	"${FPC:-fpc}" -v0 -O2 "-Fl$libdir" -k-rpath "-k$libdir" "-FU$work" "-o$work/caller" "$here/caller.pas"
	;;
fortran)
	"${GFORTRAN:-gfortran}" -std=f2008 -Wall -Werror -O2 -o "$work/caller" "$here/caller.f90" \
		-L"$libdir" -lquv -Wl,-rpath,"$libdir"
	;;
*)
	echo "unknown language $language" >&2
	exit 2
	;;
esac
judge "$work/caller" "" "$vectors"
