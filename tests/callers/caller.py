# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""Calls the six through ctypes (libffi) from the installed shared library
and checks them against the table of vectors, reporting as the checker of
tests/conformance does: a line for each pair that mismatches, then
"quv conformance: N pairs, M mismatches".

usage: caller.py LIBRARY VECTORS
"""
import ctypes
import sys

NAMES = ("lt", "gt", "le", "ge", "eq", "ne")


def main(library, vectors):
    quv = ctypes.CDLL(library)
    functions = []
    for name in NAMES:
        function = getattr(quv, "quv_serial_" + name)
        function.argtypes = (ctypes.c_uint32, ctypes.c_uint32)
        function.restype = ctypes.c_int32
        functions.append(function)
    pairs = mismatches = 0
    with open(vectors) as table:
        for line in table:
            a, b, *want = (int(field) for field in line.split())
            pairs += 1
            wrong = []
            for name, function, expected in zip(NAMES, functions, want):
                got = function(a, b)
                if type(got) is not int or got != expected:
                    wrong.append(f" {name}={got!r} (want {expected})")
            if wrong:
                mismatches += 1
                print(f"mismatch: a={a} b={b}:" + "".join(wrong))
    print(f"quv conformance: {pairs} pairs, {mismatches} mismatches")
    return 0 if pairs and not mismatches else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
