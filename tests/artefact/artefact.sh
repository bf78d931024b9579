#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Checks on the built library, as a distribution or a linker sees it.
#
#   artefact.sh symbols    LIB                 exports exactly the six names
#   artefact.sh elf        LIB CLASS DATA [MACH [FLAGS]]
#                                              readelf -h agrees; no TEXTREL
#   artefact.sh soname     LIB SONAME          DT_SONAME is SONAME
#   artefact.sh versions   LIB NODE MAP HEADER every export is name@@NODE, and the
#                                              version script, the header and the
#                                              library name the same six
#   artefact.sh hardening  LIB                 full RELRO, bound at load, no
#                                              executable stack, a build-id
#   artefact.sh no-state   LIB OBJECT...       no writable data of its own
#   artefact.sh code-shape LIB ARCH            each function is a branch-free leaf
#                                              (on AVR, a leaf whose one memory
#                                              access is push and pop; 77: no
#                                              rules for ARCH)
#   artefact.sh pe-exports DLL DEF             exports exactly the six names, undecorated,
#                                              which the .def file lists too
#   artefact.sh pe-imports DLL                 imports from Windows' own DLLs alone
#   artefact.sh no-reexport LIB                a library that links quv in exports
#                                              none of the six (ELF or PE)
#   artefact.sh archive    LIB                 a static library defines exactly the
#                                              six, as code
#   artefact.sh names                          prints the six, sorted, one a line:
#                                              the tests' one list of them
#
# READELF, OBJDUMP and NM name the target's tools (default: readelf,
# objdump, nm).
# FORMAT is ELF (the default), PE or WASM (READELF is then LLVM's), for
# the checks that read more than one.
set -eu

READELF=${READELF:-readelf}
OBJDUMP=${OBJDUMP:-objdump}
NM=${NM:-nm}
FORMAT=${FORMAT:-ELF}
FUNCTIONS="quv_serial_eq quv_serial_ge quv_serial_gt quv_serial_le quv_serial_lt quv_serial_ne"
# The six sorted, a space after each: what a sorted list read off a file
# must equal.
WANT="$(echo $FUNCTIONS | tr ' ' '\n' | sort | tr '\n' ' ')"

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

# Defined global symbols of the dynamic table: "TYPE NAME" a line.  The
# section index and the name are read from the end of the line, since
# some targets (Alpha) print an extra field of symbol flags before them.
# Nameless entries (SPARC's register declarations) are no exports, and
# absolute symbols that the linker adds are left out: one for each
# version node the library defines, and the GOT's address, which hppa's
# linker always exports for the dynamic linker.  The name keeps its
# version (name@@NODE); dynamic_definitions() drops it.
dynamic_exports() {
	nodes=$("$READELF" -V -W "$1" | awk '/^Version definition section/ { on = 1; next } on && /^$/ { exit }
		on { for (i = 1; i < NF; ++i) if ($i == "Name:") print $(i + 1) }' | tr '\n' ' ')
	"$READELF" --dyn-syms -W "$1" |
		awk -v nodes=" $nodes _GLOBAL_OFFSET_TABLE_ " '
		$1 ~ /^[0-9]+:$/ && NF >= 8 && $(NF - 1) != "UND" && ($5 == "GLOBAL" || $5 == "WEAK" || $5 == "UNIQUE") {
			name = $NF; sub(/@.*/, "", name)
			if ($(NF - 1) == "ABS" && index(nodes, " " name " ")) next
			print $4, $NF }'
}

dynamic_definitions() {
	dynamic_exports "$1" | sed 's/@.*//'
}

check_symbols() {
	got=$(dynamic_definitions "$1" | awk '{ print $2 }' | sort | tr '\n' ' ')
	echo "exported: $got"
	[ "$got" = "$WANT" ] || fail "exports '$got', want exactly '$WANT'"
	dynamic_definitions "$1" | awk '$1 != "FUNC" { bad = 1; print "not a function: " $0 } END { exit bad }' ||
		fail "an export is not a function"
}

check_elf() {
	lib=$1 class=$2 data=$3 machine=${4:-} flags=${5:-}
	header=$("$READELF" -h -W "$lib")
	field() { echo "$header" | sed -n "s/^ *$1: *//p"; }
	echo "class: $(field Class); data: $(field Data); machine: $(field Machine); flags: $(field Flags)"
	[ "$(field Class)" = "$class" ] || fail "class is '$(field Class)', want '$class'"
	field Data | grep -q "$data" || fail "data is '$(field Data)', want '$data'"
	[ "$(field Type | cut -d' ' -f1)" = DYN ] || fail "not a shared object"
	if [ -n "$machine" ]; then
		[ "$(field Machine)" = "$machine" ] || fail "machine is '$(field Machine)', want '$machine'"
	fi
	if [ -n "$flags" ]; then
		field Flags | grep -q "$flags" || fail "flags are '$(field Flags)', want '$flags'"
	fi
	"$READELF" -d -W "$lib" | grep -q TEXTREL && fail "has text relocations: not position-independent"
	"$READELF" -d -W "$lib" | grep -q 'FLAGS.*TEXTREL' && fail "DT_FLAGS has TEXTREL"
	echo "no text relocations"
}

check_soname() {
	got=$("$READELF" -d -W "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
	echo "soname: $got"
	[ "$got" = "$2" ] || fail "SONAME is '$got', want '$2'"
}

# The names a version script makes global, and those the header declares.
script_names() {
	sed 's,/\*.*\*/,,' "$1" | awk '/global:/ { on = 1; next } /local:/ { on = 0 }
		on { gsub(/[ \t;]/, ""); if ($0 != "") print }'
}
header_names() {
	sed -n 's/^QUV_API .* \(quv_[a-z_]*\)(.*/\1/p' "$1"
}

check_versions() {
	lib=$1 node=$2 map=$3 header=$4
	in_script=$(script_names "$map" | sort | tr '\n' ' ')
	in_header=$(header_names "$header" | sort | tr '\n' ' ')
	echo "version script: $in_script"
	echo "header: $in_header"
	[ "$in_script" = "$WANT" ] || fail "the version script lists '$in_script', want '$WANT'"
	[ "$in_header" = "$WANT" ] || fail "the header declares '$in_header', want '$WANT'"
	versioned=$(dynamic_exports "$lib" | awk '$1 == "FUNC" { print $2 }' | sort | tr '\n' ' ')
	echo "library: $versioned"
	for fn in $FUNCTIONS; do
		echo " $versioned" | grep -q " $fn@@$node " || fail "$fn is not exported as $fn@@$node"
	done
	[ "$(echo $versioned | wc -w)" -eq "$(echo $FUNCTIONS | wc -w)" ] || fail "other functions are exported"
}

check_hardening() {
	lib=$1
	segments=$("$READELF" -l -W "$lib")
	dynamic=$("$READELF" -d -W "$lib")
	echo "$segments" | grep -q GNU_RELRO || fail "no GNU_RELRO segment: not linked with -z relro"
	echo "$dynamic" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "not bound at load: not linked with -z now"
	echo "full RELRO"
	stack=$(echo "$segments" | awk '$1 == "GNU_STACK" { print $(NF - 1) }')
	[ -n "$stack" ] || fail "no GNU_STACK segment: the stack's permissions are left to the loader"
	case $stack in *E*) fail "the stack is executable ($stack)" ;; esac
	echo "stack: $stack"
	"$READELF" -n -W "$lib" | grep -q 'Build ID' || fail "no build-id note"
	echo "build-id: $("$READELF" -n -W "$lib" | sed -n 's/.*Build ID: *//p')"
}

# Size of every writable-data section (.data, .bss and the small-data
# variants some targets use) in an object file.
writable_sections() {
	if [ "$FORMAT" = WASM ]; then
		# A wasm object's data is one DATA section of segments, one a
		# variable, each "Segment {" with "Name: .bss.x" and "Size: 4".
		listing=$("$READELF" -S "$1") || fail "$READELF cannot read $1"
		echo "$listing" | grep -q '^Format: WASM' || fail "$1 is not read as a wasm object"
		echo "$listing" | awk '$1 == "Segment" { on = 1; name = ""; next }
			on && $1 == "Name:" { name = $2 }
			on && $1 == "Size:" { if (name ~ /^\.(data|bss|tdata|tbss)(\.|$)/) print name, $2; on = 0 }'
		return
	fi
	if [ "$FORMAT" = PE ]; then
		"$OBJDUMP" -h "$1" | awk '$1 ~ /^[0-9]+$/ && $2 ~ /^\.(data|bss|tls)(\$|$)/ { print $2, $3 }'
		return
	fi
	"$READELF" -S -W "$1" | sed 's/^ *\[ *[0-9]*\] *//' |
		awk '$1 ~ /^\.(s?data|s?bss|tbss|tdata)(\.|$)/ { print $1, $5 }'
}

check_no_state() {
	lib=$1
	shift
	for object in "$@"; do
		sections=$(writable_sections "$object")
		echo "$(basename "$object"): $(echo ${sections:-no writable sections})"
		echo "$sections" | awk 'NF && $2 !~ /^0+$/ { bad = 1 } END { exit bad }' ||
			fail "$(basename "$object") has writable data"
	done
	# A DLL's export table does not say what a name is; pe-exports
	# holds it to the six functions instead.  WebAssembly's library is
	# an archive of those objects, with no dynamic table.
	[ "$FORMAT" = ELF ] || return 0
	data=$(dynamic_definitions "$lib" | awk '$1 == "OBJECT" || $1 == "TLS" || $1 == "COMMON"')
	[ -z "$data" ] || fail "$lib exports data: $data"
	echo "no exported data"
}

# Names in a DLL's export table, one a line, as objdump -p prints them
# (GNU's or LLVM's, of every version that Debian 12, 13 and unstable
# ship); fails when the listing has no such table, no name in it, or a
# line in it that is neither a row nor a known column header, so that a
# new layout stops the check rather than passing on what it misreads.
#   GNU 2.40:      [Ordinal/Name Pointer] Table
#                  	[   0] quv_serial_eq
#   GNU 2.44 on:   [Ordinal/Name Pointer] Table -- Ordinal Base 1
#                  	          Ordinal   Hint Name
#                  	[   1] +base[   1]  0000 quv_serial_eq
#   LLVM:          Export Table:
#                   DLL name: libquv-1.dll
#                   Ordinal base: 1
#                   Ordinal      RVA  Name
#                          1   0x1040  quv_serial_eq
# LLVM 14 also lists the address table's empty slots, as "0  0": no
# export.  An export by ordinal alone (a slot with an address and no
# name) is listed as "#ORDINAL", which is none of the six.
pe_exports() {
	listing=$("$OBJDUMP" -p "$1") || fail "$OBJDUMP -p cannot read $1"
	echo "$listing" | awk -v tool="$OBJDUMP" '
		function bad(why) { print "FAIL: " tool " -p: " why ": " $0 > "/dev/stderr"; failed = 1; exit 1 }
		/^\[Ordinal\/Name Pointer\] Table/ { on = "gnu"; tables++; next }
		/^Export Table:/ { on = "llvm"; tables++; next }
		!on { next }
		on == "gnu" && /^[ \t]*$/ { on = ""; next }
		on == "gnu" && $1 ~ /^\[/ { print $NF; names++; next }
		on == "llvm" && /^[ \t]*$/ { on = ""; next }
		on == "llvm" && /^[^ \t]/ { on = ""; next }
		on == "llvm" && ($1 == "DLL" || $1 == "Ordinal") && $2 ~ /^(name|base):$/ { next }
		on == "llvm" && $1 ~ /^[0-9]+$/ && NF == 3 { print $3; names++; next }
		on == "llvm" && $1 ~ /^[0-9]+$/ && NF == 2 && $2 ~ /^(0|0x0+)$/ { next }
		on == "llvm" && $1 ~ /^[0-9]+$/ && NF == 2 { print "#" $1; names++; next }
		{
			# A column header: the words Ordinal, Hint, RVA and Name alone.
			for (i = 1; i <= NF; ++i)
				if ($i !~ /^(Ordinal|Hint|RVA|Name)$/) bad("a line of the export table that is no row")
			next
		}
		END {
			if (failed) exit 1
			if (tables != 1) { print "FAIL: " tool " -p: " tables + 0 " export tables read, want one" > "/dev/stderr"; exit 1 }
			if (!names) { print "FAIL: " tool " -p: no name read from the export table" > "/dev/stderr"; exit 1 }
		}'
}

# The names under EXPORTS in a .def file.
def_names() {
	sed 's/;.*//' "$1" | awk '/^EXPORTS/ { on = 1; next } on && NF { print $1 }'
}

check_pe_exports() {
	names=$(pe_exports "$1") || fail "no export table read from $1"
	got=$(echo "$names" | sort | tr '\n' ' ')
	echo "exported: $got"
	[ "$got" = "$WANT" ] || fail "exports '$got', want exactly '$WANT'"
	listed=$(def_names "$2" | sort | tr '\n' ' ')
	echo "$(basename "$2"): $listed"
	[ "$listed" = "$WANT" ] || fail "$(basename "$2") lists '$listed', want exactly '$WANT'"
}

# Windows' own DLLs: the kernel, and the C runtime that ships with
# Windows (msvcrt, or the UCRT and its api-ms-win-crt forwarders).
check_pe_imports() {
	got=$("$OBJDUMP" -p "$1" | sed -n 's/^[ \t]*DLL Name: *//p' | tr 'A-Z' 'a-z' | sort -u)
	echo "imports from: $(echo $got)"
	[ -n "$got" ] || fail "no import table read from $1"
	for dll in $got; do
		case $dll in
		kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
		*) fail "imports from $dll, which is not part of Windows" ;;
		esac
	done
}

# The six must not leak out of a library that has quv linked in
# statically, nor be re-exported by one that uses the shared quv.
check_no_reexport() {
	[ -f "$1" ] || fail "$1: no such library"
	if [ "$FORMAT" = PE ]; then
		"$OBJDUMP" -p "$1" >/dev/null || fail "objdump cannot read $1"
		got=$(pe_exports "$1") || fail "no export table read from $1"
	else
		"$READELF" -h "$1" >/dev/null || fail "$1 is no ELF file"
		got=$(dynamic_definitions "$1" | awk '{ print $2 }')
	fi
	echo "exported: $(echo $got)"
	for fn in $FUNCTIONS; do
		echo "$got" | grep -qx "$fn" && fail "$(basename "$1") exports $fn"
	done
	echo "none of the six exported"
}

check_archive() {
	[ -f "$1" ] || fail "$1: no such archive"
	listing=$("$NM" -P -g --defined-only "$1") || fail "nm cannot read $1"
	got=$(echo "$listing" | awk 'NF >= 2 && $2 ~ /^[TW]$/ { print $1 }' | sort | tr '\n' ' ')
	echo "$(basename "$1") defines: $got"
	[ "$got" = "$WANT" ] || fail "$(basename "$1") defines '$got', want exactly '$WANT'"
}

# One function's instructions from its symbol to its first return and
# the DELAY instructions after it, a mnemonic and its operands a line,
# the disassembler's comment cut.  The symbol may carry the prefix of
# 64-bit PowerPC's ELFv1 code (.name) or of 32-bit Windows (_name).
# objdump starts a block, after a blank line, at every symbol: the body
# goes on through a local label (.L2), which an assembler keeps as a
# symbol where a branch's relocation names it (AVR's since binutils
# 2.43, for the linker's relaxation), and ends at any other.
body() {
	echo "$disassembly" | awk -v name="$1" -v ret="$2" -v delay="$3" '
		$2 == "<" name ">:" || $2 == "<" name ".localalias>:" || $2 == "<." name ">:" || $2 == "<_" name ">:" {
			on = 1
			next
		}
		on && /^$/ && n { gap = 1; next }
		gap && /^[0-9a-f]+ <\.L[^>]*>:$/ { gap = 0; next }
		gap { exit }
		on && /^ *[0-9a-f]+:/ {
			if (returned && left-- == 0) exit
			sub(/^ *[0-9a-f]+:[ \t]*/, ""); sub(/[ \t]*([#<;]|\/\/).*$/, ""); sub(/[ \t]+$/, "")
			print
			n++
			if (!returned && $0 ~ ret) { returned = 1; left = delay }
		}'
}

# The rules of each instruction set, one line each: shape RETURN DELAY
# BRANCH MEMORY [EXEMPT], each an extended regular expression on an
# instruction as objdump prints it (its comment cut; "-" matches
# nothing):
#   RETURN  the return, which ends the function;
#   DELAY   how many instructions after it run with it (delay slots);
#   BRANCH  a branch, a jump or a call: the mnemonics;
#   MEMORY  a load, a store or the stack: the mnemonics, or the syntax of
#           a memory operand;
#   EXEMPT  what is neither, though it looks like MEMORY: an address
#           computed and not read (lea), a nop with an address operand,
#           or an argument read where the calling convention passes it
#           on the stack (32-bit x86, m68k).
# Predication and conditional selects are branch-free, and match none of
# them: cmov/setcc, IT blocks and movcc on ARM, csel/cset/ccmp on
# AArch64, locr on IBM Z, cmpiclr/cmpclr (comclr) on PA-RISC, movrgz on
# SPARC, scc (sgt, seq) on m68k, slt/sgtz on MIPS and RISC-V, cmplt and
# cmov on Alpha, select in WebAssembly.  SPARC's save and return shift
# the register window, and are no memory access of the function's.
# AVR compares 32 bits on an 8-bit machine, branching over one
# instruction and saving registers on the stack (docs/platforms.md):
# the leaf, no call, is held there, and no memory access but the push
# and pop of a saved register (no load or store, no I/O register such as
# the stack pointer's); the shape is shown.
shape_rules() {
	case $1 in
	x86_64 | AMD64 | amd64) shape '^retq?$' 0 '^(call|j[a-z]*|loop|enter|leave)' '^(push|pop)|\(' '^(lea|nop)' ;;
	i686 | i386 | X86 | x86) shape '^retl?$' 0 '^(call|j[a-z]*|loop|enter|leave)' '^(push|pop)|\(' '^(lea|nop)|^[a-z]+[[:space:]]+0x[0-9a-f]+\(%esp\),%e[a-z]+$|^(cmp|test)[a-z]*[[:space:]]+%e[a-z]+,0x[0-9a-f]+\(%esp\)$' ;;
	ppc | powerpc | ppc32 | ppc64 | ppc64le) shape '^blr$' 0 '^b' '^(l[bhwdfm]|st)|\(' ;;
	aarch64 | arm64 | ARM64) shape '^ret$' 0 '^(b(\.[a-z]+)?|bl|blr|br|cbn?z|tbn?z)[[:space:]]' '^(ld|st|prfm)|\[' ;;
	arm | armv7 | cortex-m0 | cortex-m4) shape '^bx[[:space:]]+lr$' 0 '^(bl?x?(eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)?(\.[nw])?[[:space:]]|cbn?z|tb[bh])|pc' '^v?(ld|st|push|pop)|\[' ;;
	riscv64 | riscv32) shape '^ret$' 0 '^(b[a-z]*|j|jal|jalr|jr|call|tail)([[:space:]]|$)' '\(' ;;
	mips | mips64 | mips64el | mipsel) shape '^jr[[:space:]]+ra$' 1 '^(b[a-z]*|j|jal|jalr|jr)([[:space:]]|$)' '\(' ;;
	s390x | s390) shape '^br[[:space:]]+%r14$' 0 '^(b[a-z]*|j[a-z]*|c[lg]*[ri]*[jb])([[:space:]]|$)' '\(' ;;
	sparc64 | sparc) shape '^(retl?|return)([[:space:]]|$)' 1 '^(b[a-z]*|fb[a-z]*|call|jmpl?)([[:space:],]|$)' '\[' ;;
	hppa | parisc) shape '^bv,n[[:space:]]+r0\(rp\)$' 0 '^(b|bl|be|ble|bv|bve|bb|comi?b|cmpi?b|addi?b|movi?b)([[:space:],]|$)' '\(' ;;
	m68k) shape '^rts$' 0 '^(bra|bsr|b(hi|ls|cc|hs|cs|lo|ne|eq|vc|vs|pl|mi|ge|lt|gt|le)|db[a-z]+|jmp|jsr)[a-z.]*([[:space:]]|$)' '@|^(link|unlk|pea)' '^[a-z]+[[:space:]]+%sp@\([0-9]+\),%[ad][0-7]$' ;;
	alpha) shape '^ret([[:space:]]|$)' 0 '^(br|bsr|b(eq|ne|lt|le|gt|ge|lbc|lbs)|fb[a-z]+|jmp|jsr)([[:space:]]|$)' '^(ld|st)|\(' ;;
	wasm32 | wasm64) shape '^end$' 0 '^(br|br_if|br_table|if|else|loop|block|try|return|call|call_indirect|return_call)([[:space:]]|$)' '\.(load|store)|^(memory|global|table)\.' ;;
	avr) shape '^ret$' 0 '^(r?call|e?icall|r?jmp|e?ijmp)([[:space:]]|$)' '^(ldd?|lds|std?|sts|e?lpm|spm|xch|la[cst]|in|out|sbis|sbic|sbi|cbi)([[:space:]]|$)' ;;
	*)
		echo "no code-shape rules for $1: skipped"
		exit 77
		;;
	esac
}
shape() {
	ret=$1 delay=$2 branch=$3 memory=$4 exempt=${5:--}
	[ "$memory" != - ] || memory='^$'
	[ "$exempt" != - ] || exempt='^$'
}

check_code_shape() {
	lib=$1 arch=$2
	shape_rules "$arch"
	disassembly=$("$OBJDUMP" -d --no-show-raw-insn "$lib")
	status=0
	for fn in $FUNCTIONS; do
		code=$(body "$fn" "$ret" "$delay")
		[ -n "$code" ] || fail "$fn not found in the disassembly"
		count=$(echo "$code" | wc -l)
		echo "$fn: $count instructions: $(echo "$code" | awk '{ print $1 }' | tr '\n' ' ')"
		# The return, where it must be: before its delay slots, at the end.
		if ! echo "$code" | sed -n "$((count - delay))p" | grep -Eq "$ret"; then
			echo "  no return where it ends (a return that restores registers or jumps?)" >&2
			status=1
		fi
		others=$(echo "$code" | sed "$((count - delay))d" | grep -Ev "$exempt" || true)
		offending=$(echo "$others" | grep -E "$branch" || true)
		if [ -n "$offending" ]; then
			echo "  a branch or a call: $offending" >&2
			status=1
		fi
		offending=$(echo "$others" | grep -E "$memory" || true)
		if [ -n "$offending" ]; then
			echo "  a memory access: $offending" >&2
			status=1
		fi
	done
	[ $status -eq 0 ] || fail "a function has a call, a branch or a memory access"
}

# The file a check reads must be there and readable by the tool that
# reads it: a check whose tool reads nothing must not pass on an empty
# listing.
readable() {
	[ -f "$2" ] || fail "$2: no such file"
	case $1 in
	elf) "$READELF" -h "$2" >/dev/null || fail "readelf cannot read $2" ;;
	any) "$OBJDUMP" -h "$2" >/dev/null || fail "objdump cannot read $2" ;;
	esac
}

mode=$1
shift
case $mode in
symbols | elf | soname | versions | hardening) readable elf "$1" ;;
no-state) [ "$FORMAT" = PE ] && readable any "$1" || readable elf "$1" ;;
pe-exports | pe-imports | code-shape) readable any "$1" ;;
esac
case $mode in
symbols) check_symbols "$@" ;;
elf) check_elf "$@" ;;
soname) check_soname "$@" ;;
versions) check_versions "$@" ;;
hardening) check_hardening "$@" ;;
no-state) check_no_state "$@" ;;
code-shape) check_code_shape "$@" ;;
pe-exports) check_pe_exports "$@" ;;
pe-imports) check_pe_imports "$@" ;;
no-reexport) check_no_reexport "$@" ;;
archive) check_archive "$@" ;;
names) echo "$WANT" | tr ' ' '\n' | sed '/^$/d' ;;
*) fail "unknown check $mode" ;;
esac
