#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# tree-tar.sh SOURCE PREFIX TIME COMMIT <LIST: write to stdout, byte for
# byte, the tar that `git archive --format=tar --prefix=PREFIX` writes of
# a commit COMMIT made at TIME (seconds since 1970) whose tree is the files
# of SOURCE that LIST names (one a line, relative to SOURCE), so that an
# unpacked source tarball makes the tarball it came from again, without
# git.  COMMIT empty: no commit, and no pax header that names it.
#
# The format is git's: ustar, the owner root (0) on every entry, every
# folder (PREFIX first) before what it holds, in git's order of the tree,
# the modes 0775 (folders and files that their owner may run), 0664 (other
# files) and 0777 (links), the checksum as seven digits and a NUL, and
# zeros up to a multiple of 10240 bytes, at least 1024 of them.  A path
# longer than 100 bytes is split into the ustar prefix and name as git
# splits it; a path or link that git would put into a pax header of its
# own fails here rather than give other bytes.
set -eu
LC_ALL=C
export LC_ALL
source=$1 prefix=$2 time=$3 commit=$4
mtime=$(printf '%011o' "$time")
written=0

fail() {
	echo "tree-tar.sh: $*" >&2
	exit 1
}
# nuls N: N zero bytes.
nuls() {
	n=$1
	while [ "$n" -ge 32 ]; do
		printf '\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000'
		n=$((n - 32))
	done
	while [ "$n" -gt 0 ]; do
		printf '\000'
		n=$((n - 1))
	done
}
# field WIDTH TEXT: TEXT and zeros up to WIDTH bytes.
field() {
	printf '%s' "$2"
	nuls $(($1 - ${#2}))
}
# fields NAME MODE SIZE TYPE LINK USTARPREFIX CHKSUM: a header of 512 bytes.
fields() {
	field 100 "$1"
	field 8 "$2"
	field 8 0000000
	field 8 0000000
	field 12 "$(printf '%011o' "$3")"
	field 12 "$mtime"
	field 8 "$7"
	printf '%s' "$4"
	field 100 "$5"
	printf 'ustar\000%s' 00
	field 32 root
	field 32 root
	field 8 0000000
	field 8 0000000
	field 155 "$6"
	nuls 12
}
# header NAME MODE SIZE TYPE [LINK]: the header of one entry, its
# checksum the sum of its bytes with the checksum's own eight as spaces.
header() {
	name=$1 link=${5-} ustar=
	if [ ${#name} -gt 100 ]; then
		# The longest leading part, shorter than 155 bytes, that ends
		# before a slash, if what follows that slash fits in 100.
		whole=${name%/}
		ustar=${whole%/*}
		while [ ${#ustar} -ge 155 ] && [ "$ustar" != "${ustar%/*}" ]; do
			ustar=${ustar%/*}
		done
		name=${name#"$ustar"/}
		if [ "$ustar" = "$whole" ] || [ ${#ustar} -ge 155 ] || [ ${#name} -gt 100 ]; then
			fail "$1: git archive writes so long a path into a pax header"
		fi
	fi
	[ ${#link} -le 100 ] || fail "$1: git archive writes so long a link into a pax header"
	sum=$(fields "$name" "$2" "$3" "$4" "$link" "$ustar" '        ' | od -An -v -tu1 |
		awk '{ for (i = 1; i <= NF; i++) s += $i } END { print s }')
	fields "$name" "$2" "$3" "$4" "$link" "$ustar" "$(printf '%07o' "$sum")"
	written=$((written + 512))
}
# pad SIZE: the zeros after SIZE bytes of data, up to a multiple of 512.
pad() {
	nuls $(((512 - $1 % 512) % 512))
	written=$((written + ($1 + 511) / 512 * 512))
}

if [ -n "$commit" ]; then
	# "LEN comment=COMMIT\n", LEN counting its own digits.
	len=$((11 + ${#commit})) digits=1
	while [ $((len / 10)) -ge $digits ]; do
		len=$((len + 1)) digits=$((digits * 10))
	done
	header pax_global_header 0000666 "$len" g
	printf '%d comment=%s\n' "$len" "$commit"
	pad "$len"
fi
header "$prefix" 0000775 0 5
# Every folder of a file too, as "folder/": sorted by bytes, that is the
# order of git's tree, a folder's name sorting as if a slash followed it.
awk '{ n = split($0, part, "/"); d = ""; for (i = 1; i < n; i++) { d = d part[i] "/"; print d } print }' |
	sort -u | {
	while IFS= read -r path; do
		file=$source/$path
		case $path in
		*/)
			header "$prefix$path" 0000775 0 5
			;;
		*)
			if [ -h "$file" ]; then
				header "$prefix$path" 0000777 0 2 "$(readlink "$file")"
			elif [ -f "$file" ]; then
				mode=0000664
				[ -x "$file" ] && mode=0000775
				size=$(($(wc -c <"$file")))
				header "$prefix$path" $mode "$size" 0
				cat "$file"
				pad "$size"
			else
				fail "$path: neither a file nor a link"
			fi
			;;
		esac
	done
	# git writes in blocks of 10240 bytes and ends with two of zeros at
	# least.
	tail=$((10240 - written % 10240))
	[ $tail -ge 1024 ] || tail=$((tail + 10240))
	nuls $tail
}
