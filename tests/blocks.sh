#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# blocks.sh: the fenced blocks of the project's pages (README.md,
# CONTRIBUTING.md, BENCHMARKS.md, docs/*.md, examples/README.md), for the
# tests and CI jobs that run them as a reader would.
#
#   blocks.sh pages ROOT
#       the pages of the tree ROOT, one a line, relative to it
#   blocks.sh list ROOT
#       one line per fenced block of the pages of the tree ROOT, tab
#       separated: page, line of the opening fence, language (- for
#       none), name (-), and the reason it is not run (-)
#   blocks.sh extract ROOT PAGE NAME [FILE]
#       the block NAME of PAGE, without its fences and its list
#       indentation, on standard output or into FILE; fails, saying so,
#       when PAGE has no such block, or it is empty
#   blocks.sh extract-root ROOT PAGE NAME [FILE]
#       the same, as a root shell runs it, which the README says of its
#       blocks: with the word sudo dropped where a command starts
#   blocks.sh ci ROOT JOB
#       the blocks that CI's job JOB runs (tests/blocks.txt's lines for
#       ci:JOB), in their order there, one a line: page, name and how,
#       tab separated
#   blocks.sh check ROOT
#       fails unless every block with a language is either named and run
#       by a caller that tests/blocks.txt lists, or marked as not run
#       here, and every block that tests/blocks.txt lists exists and is
#       named in the code of the file it lists, not in a comment: where
#       that file extracts it, or the test's command line that hands its
#       name to the script that does
#
# A block's name follows its language on its opening fence, and a mark
# is an HTML comment on the lines right above that fence, among any other
# comments there:
#   ```sh NAME                     NAME is [a-z0-9-]+, one per page
#   <!-- not run: REASON -->       why nothing runs it here
# tests/blocks.txt says, for each named block, which test or CI job runs
# it and the file that extracts it by that name.  POSIX sh and awk only:
# the default suite (install.side_by_side) extracts with it.
set -eu

usage() {
	echo "usage: blocks.sh pages ROOT | list ROOT | extract|extract-root ROOT PAGE NAME [FILE] | ci ROOT JOB | check ROOT" >&2
	exit 2
}
[ $# -ge 2 ] || usage
command=$1 root=$2

# The pages, relative to ROOT.
pages() {
	(cd "$root" && for page in README.md CONTRIBUTING.md BENCHMARKS.md docs/*.md examples/README.md; do
		[ -f "$page" ] && echo "$page"
	done)
}

# scan MODE [PAGE NAME]: the pages' blocks, listed (MODE list) or one of
# them printed (MODE extract; exit status 3 when it is not there).
scan() {
	# shellcheck disable=SC2046
	(cd "$root" && awk -v mode="$1" -v want_page="${2:-}" -v want="${3:-}" '
		FNR == 1 { fence = 0; note = 0; mark = ""; marked = 0 }
		fence && /^ *```[ \t]*$/ { fence = 0; next }
		fence {
			line = $0
			if (substr(line, 1, indent) == pad) line = substr(line, indent + 1)
			else sub(/^ +/, "", line)
			if (hit) { print line; printed++ }
			next
		}
		# The rest of a comment that spans lines: it separates nothing.
		note { if (index($0, "-->")) note = 0; next }
		/^ *```/ {
			match($0, /^ */)
			indent = RLENGTH
			pad = substr($0, 1, indent)
			# The info string: the language, then the name of the block.
			info = substr($0, indent + 4)
			sub(/^[ \t]+/, "", info)
			sub(/[ \t]+$/, "", info)
			language = info
			sub(/[ \t].*$/, "", language)
			name = info
			if (!sub(/^[^ \t]+[ \t]+/, "", name)) name = ""
			fence = 1
			if (mode == "list")
				printf "%s\t%d\t%s\t%s\t%s\n", FILENAME, FNR, language == "" ? "-" : language,
					name == "" ? "-" : name, !marked ? "-" : mark == "" ? "?" : mark
			hit = mode == "extract" && FILENAME == want_page && name == want
			if (hit) found++
			mark = ""; marked = 0
			next
		}
		/^ *<!--/ {
			if (!index($0, "-->")) { note = 1; next }
			text = $0
			sub(/^ *<!--[ \t]*/, "", text)
			sub(/[ \t]*-->[ \t]*$/, "", text)
			if (text ~ /^not run:/) { sub(/^not run:[ \t]*/, "", text); mark = text; marked = 1 }
			next
		}
		{ mark = ""; marked = 0 }
		END { if (mode == "extract" && (found != 1 || !printed)) exit 3 }
	' $(pages))
}

case $command in
pages)
	pages
	;;
list)
	scan list
	;;
extract | extract-root)
	[ $# -ge 4 ] || usage
	page=$3 name=$4
	text=$(scan extract "$page" "$name") || {
		echo "FAIL: $page has no block named '$name' (a fence \`\`\`LANGUAGE $name), or more than one, or it is empty" >&2
		exit 1
	}
	# A root shell has no need of sudo, and a container may have none.
	[ "$command" = extract ] || text=$(printf '%s\n' "$text" | sed -e 's/^sudo //' -e 's/\([;&|(]\) *sudo /\1 /g')
	if [ $# -ge 5 ]; then printf '%s\n' "$text" >"$5"; else printf '%s\n' "$text"; fi
	;;
ci)
	[ $# -ge 3 ] || usage
	# The registry's lines for ci:JOB, in order: page, name, how.
	awk -v runner="ci:$3" '
		/^[ \t]*(#|$)/ { next }
		$3 == runner {
			how = $0
			sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+[^ \t]+[ \t]+/, "", how)
			printf "%s\t%s\t%s\n", $1, $2, how
		}
	' "$root/tests/blocks.txt"
	;;
check)
	registry=$root/tests/blocks.txt
	[ -f "$registry" ] || {
		echo "FAIL: no tests/blocks.txt" >&2
		exit 1
	}
	listed=$(scan list)
	status=0
	# The pages' side: every block with a language named or marked, not
	# both, with a reason, each name once and in the registry.
	printf '%s\n' "$listed" | awk -F '\t' -v registry="$registry" '
		BEGIN {
			while ((getline line < registry) > 0) {
				if (line ~ /^[ \t]*(#|$)/) continue
				split(line, field, /[ \t]+/)
				registered[field[1] "\t" field[2]] = 1
			}
		}
		{ where = $1 ":" $2; key = $1 "\t" $4 }
		$4 != "-" && $4 !~ /^[a-z0-9-]+$/ { print where ": the name \"" $4 "\" is not of [a-z0-9-]+"; bad = 1 }
		$4 != "-" && seen[key]++ { print where ": the name " $4 " is used twice in " $1; bad = 1 }
		$4 != "-" && $5 != "-" { print where ": block " $4 " is both named and marked as not run"; bad = 1 }
		$5 == "?" { print where ": a not-run mark must say why"; bad = 1 }
		$4 != "-" && $5 == "-" && !(key in registered) {
			print where ": block " $4 " is named, but tests/blocks.txt lists no caller for it"; bad = 1
		}
		$3 != "-" && $4 == "-" && $5 == "-" {
			print where ": this ```" $3 " block is neither run (its name after the language, ```" $3 " NAME, and a line in tests/blocks.txt) nor marked (<!-- not run: REASON -->)"
			bad = 1
		}
		END { exit bad }
	' >&2 || status=1
	# The registry's side: every block it lists exists, and the file that
	# extracts it names it.
	while read -r page name runner file rest; do
		case $page in '' | '#'*) continue ;; esac
		# A CI job's line says how the job runs the block (HOW and its
		# words), and the job's script reads it with "blocks.sh ci".
		case $runner in
		ci:run | ci:newcomer | ci:platforms-page) script=.ci/${runner#ci:} ;;
		ci:*) script=.ci/job ;;
		*) script= ;;
		esac
		if [ -n "$script" ]; then
			[ -n "$file" ] || {
				echo "tests/blocks.txt: '$page $name $runner' says not how $runner runs it" >&2
				status=1
			}
			grep -q 'blocks\.sh ci ' "$root/$script" || {
				echo "tests/blocks.txt: $script, which runs $runner, does not read its blocks by 'blocks.sh ci'" >&2
				status=1
			}
			rest= file=$script
		fi
		[ -n "$file" ] && [ -z "$rest" ] || {
			echo "tests/blocks.txt: '$page $name $runner $file $rest' is not PAGE NAME TEST FILE or PAGE NAME ci:JOB HOW..." >&2
			status=1
			continue
		}
		printf '%s\n' "$listed" | awk -F '\t' -v page="$page" -v name="$name" '$1 == page && $4 == name { found = 1 } END { exit !found }' || {
			echo "tests/blocks.txt: $page has no block named $name, which $runner runs" >&2
			status=1
		}
		if [ ! -f "$root/$file" ]; then
			echo "tests/blocks.txt: $file, which extracts $page's $name for $runner, does not exist" >&2
			status=1
		elif [ -z "$script" ] && ! awk -v name="$name" '
			# A line of code, without its comment (# at the start of a
			# word, in sh and CMake alike), names the block.
			{ sub(/(^|[ \t])#.*/, "") }
			$0 ~ "(^|[^a-z0-9-])" name "([^a-z0-9-]|$)" { found = 1 }
			END { exit !found }' "$root/$file"; then
			echo "tests/blocks.txt: $file does not name $page's block $name in its code (a comment does not run it), which $runner runs" >&2
			status=1
		fi
	done <"$registry"
	run=$(printf '%s\n' "$listed" | awk -F '\t' '$4 != "-"' | wc -l)
	marked=$(printf '%s\n' "$listed" | awk -F '\t' '$5 != "-"' | wc -l)
	echo "blocks: $run named and run, $marked marked as not run here"
	[ "$status" = 0 ] || echo "FAIL: name the block and list its caller in tests/blocks.txt, or mark it as not run, with why (CONTRIBUTING.md)" >&2
	exit "$status"
	;;
*)
	usage
	;;
esac
