#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# pe-listings.sh ARTEFACT DEF DIR: artefact.sh pe-exports gives one
# verdict on the export table of one DLL as each objdump -p prints it.
# DIR holds what GNU objdump (binutils 2.40, 2.44, 2.47: Debian 12, 13
# and unstable) and llvm-objdump (LLVM 14, 19, 21) print for a DLL that
# exports the six: each must pass.  Each listing, changed to hold no
# export table, a seventh name, an unknown line in the table, a name
# missing or a slot exported by ordinal alone, must fail.
set -eu
artefact=$1 def=$2 dir=$3

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An objdump that prints the listing in $work/listing for -p, and reads
# any file for -h.
cat >"$work/objdump" <<EOF
#!/bin/sh
case \$1 in
-h) exit 0 ;;
-p) cat "$work/listing" ;;
*) exit 2 ;;
esac
EOF
chmod +x "$work/objdump"
: >"$work/quv.dll"

# verdict WANT WHAT: artefact.sh pe-exports on $work/listing, which must
# pass (WANT 0) or fail (WANT 1).
verdict() {
	status=0
	OBJDUMP=$work/objdump FORMAT=PE sh "$artefact" pe-exports "$work/quv.dll" "$def" >"$work/out" 2>&1 || status=$?
	sed 's/^/    /' "$work/out"
	if [ "$1" -eq 0 ]; then
		[ "$status" -eq 0 ] || fail "$2: pe-exports fails, and should pass"
	else
		[ "$status" -ne 0 ] || fail "$2: pe-exports passes, and should fail"
	fi
	echo "  $2: $([ "$status" -eq 0 ] && echo passes || echo fails), as it should"
}

count=0
for listing in "$dir"/*.txt; do
	[ -f "$listing" ] || continue
	name=$(basename "$listing" .txt)
	count=$((count + 1))
	echo "$name:"
	cp "$listing" "$work/listing"
	verdict 0 "$name as printed"
	grep -q 'quv_serial_ne$' "$listing" || fail "$name: no quv_serial_ne in the listing"

	# No export table at all: a DLL that exports nothing, or a tool that
	# prints it under a heading not known here.
	sed -e '/^\[Ordinal\/Name Pointer\] Table/,$d' -e '/^Export Table:/,$d' "$listing" >"$work/listing"
	verdict 1 "$name without its export table"

	# A seventh name.
	sed 's/^\(.*\)quv_serial_ne$/&\n\1quv_serial_xx/' "$listing" >"$work/listing"
	verdict 1 "$name with a seventh name"

	# A name missing.
	sed '/quv_serial_ne$/d' "$listing" >"$work/listing"
	verdict 1 "$name with quv_serial_ne missing"

	# A line in the table that is neither a row nor a column header.
	sed 's/^\(.*\)quv_serial_ne$/&\n\tsomething else here/' "$listing" >"$work/listing"
	verdict 1 "$name with an unknown line in its table"

	# Every name gone: the table's heading alone.
	sed '/quv_serial_[a-z]*$/d' "$listing" >"$work/listing"
	verdict 1 "$name with no name in its table"
done
[ "$count" -eq 6 ] || fail "$count listings in $dir, want 6"

# An address exported by ordinal alone, as llvm-objdump lists it: a slot
# with an address and no name, which is none of the six.
sed 's/^\( *\)6\( *\)0x1050  quv_serial_ne$/&\n\17\20x1060/' "$dir/llvm-19.txt" >"$work/listing"
grep -q '^ *7 *0x1060$' "$work/listing" || fail "llvm-19: no slot added"
verdict 1 "llvm-19 with an export by ordinal alone"
echo "$count listings: one verdict on each"
