#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# man.sh HEADER PAGES: the manual pages say what the header says.
#
# Every function the header declares has a page in PAGES (the page itself
# or a link to it), and the page names it in NAME and gives, in its
# SYNOPSIS, the same prototype as the header.
set -eu

header=$1 pages=$2
MANDOC=${MANDOC:-mandoc}

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

# The header's declarations without its export, attribute and C++ glue.
prototypes=$(sed -n 's/^QUV_API QUV_CONST \(.*\) QUV_NOEXCEPT;$/\1;/p' "$header" | sed 's/ QUV_CALL / /')
[ -n "$prototypes" ] || fail "no declarations found in $header"

echo "$prototypes" | while read -r prototype; do
	name=$(echo "$prototype" | sed 's/^[a-z0-9_]* \([a-z0-9_]*\)(.*/\1/')
	page=$(ls "$pages/$name".3* 2>/dev/null | head -n 1)
	[ -n "$page" ] || fail "$name has no page in $pages"
	# The rendered page as plain text: no overstriking, no hyphenation.
	text=$("$MANDOC" -T ascii -O width=200 "$page" | sed 's/.\x08//g')
	names=$(echo "$text" | sed -n '/^NAME$/,/^SYNOPSIS$/p')
	echo "$names" | grep -Eq "(^|[ ,])$name(,| )" || fail "the page for $name does not name it in NAME"
	synopsis=$(echo "$text" | sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' | sed 's/^ *//')
	echo "$synopsis" | grep -Fqx "$prototype" || fail "the page for $name does not declare '$prototype'"
	echo "$name: $(basename "$page") declares $prototype"
done
