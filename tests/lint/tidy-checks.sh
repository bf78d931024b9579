#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# tidy-checks.sh CLANG_TIDY SOURCE: .clang-tidy means the same checks to
# this clang-tidy as to any other.  It names each check, with no wildcard
# but the leading -*, which a newer clang-tidy would widen; and this
# clang-tidy runs exactly the checks named, so none is unknown to it (a
# misspelt name, or one that this version lacks or no longer has), which
# it would skip without a word and so judge less than another version.
set -eu
tidy=$1 source=$2
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
config=$source/.clang-tidy
# The names under "Checks: >", up to the next key.
named=$(sed -n '/^Checks: >$/,/^[^ ]/p' "$config" | sed -n 's/^ *\([^ ,]*\),*$/\1/p' | grep -vx -e '-\*' -e 'Checks:' | sort)
[ -n "$named" ] || fail "no checks named in $config"
wild=$(echo "$named" | grep -F '*' || true)
[ -z "$wild" ] || fail "$config names checks by wildcard: $wild"
runs=$("$tidy" --list-checks "$source/src/serial.cpp" -- | sed -n 's/^ \{1,\}\([^ ]\{1,\}\)$/\1/p' | sort)
missing=$(echo "$named" | grep -vxF -e "$runs" || true)
[ -z "$missing" ] || fail "$("$tidy" --version | grep -i version) does not know: $missing"
extra=$(echo "$runs" | grep -vxF -e "$named" || true)
[ -z "$extra" ] || fail "clang-tidy runs checks that $config does not name: $extra"
echo "$(echo "$named" | wc -l) checks, each named, each run by $("$tidy" --version | grep -i version)"
