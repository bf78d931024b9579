#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# wine-run.sh PROGRAM [ARG...]: run a Windows program under wine, as the
# emulator for ctest and the test scripts.
#
# wine starts helpers (wineserver, services.exe and others) that outlive
# the program and inherit its standard output and error: a caller that
# reads those until they close would wait seconds for the helpers after
# every run.  So the program writes to files, which are passed on once it
# has exited, and its exit status with them.
set -u
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT
WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' wine "$@" <&0 >"$out" 2>"$err"
status=$?
# A Windows program that faults ends with a Windows exception code, not a
# signal: 139 (SIGSEGV) is wine's own loader crashing, which 32-bit wine
# does now and then while other wine processes start beside it.  That
# run is tried once more; the program's own failures are not.
if [ $status -eq 139 ]; then
	echo "wine-run.sh: wine itself crashed (SIGSEGV); running $1 once more" >&2
	WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' wine "$@" <&0 >"$out" 2>"$err"
	status=$?
fi
# 126 with "Exec format error" is a wine loader that the kernel cannot
# execute: wine32's, on a kernel without 32-bit x86 support (no IA32
# emulation).  The program never ran, and the log says so plainly.
if [ $status -eq 126 ] && grep -q 'Exec format error' "$err"; then
	echo "wine-run.sh: this kernel cannot execute wine's loader (wine32 needs 32-bit x86 support, IA32 emulation); $1 did not run" >&2
fi
cat "$out"
cat "$err" >&2
exit $status
