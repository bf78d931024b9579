#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# prove.sh CBMC HARNESS SOURCE [FLAG...]: CBMC's proof of SOURCE (the
# library's src/serial.cpp, with FLAG..., its include directories and
# definitions) against HARNESS, for every a and b.  Its output shows each
# property's verdict, and for a property that fails, the trace of a pair
# that breaks it.  It passes when CBMC exits 0 (10: a property fails) and
# proved every assertion of the harness, one by one: a run that proves
# fewer, or nothing, fails.
set -eu
cbmc=$1 harness=$2 source=$3
shift 3
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# C++11 for the library's source, as it is built; every check that CBMC
# offers on the code; no loop to unwind, and --unwinding-assertions would
# fail a loop that one appeared; --compact-trace gives a failure's counterexample.
status=0
"$cbmc" --cpp11 "$@" --bounds-check --pointer-check --div-by-zero-check --signed-overflow-check \
	--undefined-shift-check --conversion-check --unwinding-assertions --compact-trace "$harness" "$source" >"$out" 2>&1 ||
	status=$?
cat "$out"
if [ "$status" -ne 0 ]; then
	echo "FAIL: cbmc exited with $status (10: a property does not hold; see its trace above)" >&2
	exit 1
fi
asserted=$(grep -c '__CPROVER_assert(' "$harness") || asserted=0
proved=$(grep -c '^\[main\.assertion\.[0-9]*\] .*: SUCCESS$' "$out") || proved=0
if [ "$asserted" -eq 0 ] || [ "$proved" -ne "$asserted" ]; then
	echo "FAIL: the harness asserts $asserted properties, and CBMC proved $proved of them" >&2
	exit 1
fi
grep -qx 'VERIFICATION SUCCESSFUL' "$out" || {
	echo "FAIL: cbmc exited with 0 but did not say VERIFICATION SUCCESSFUL" >&2
	exit 1
}
echo "proved: the $proved properties of $(basename "$harness") for every pair"
