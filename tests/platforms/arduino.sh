#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# arduino.sh CMAKE SOURCE WORK: the repository, as committed, used as an
# Arduino library the way the IDE and the CLI use one: copied into a
# libraries folder as libraries/quv, and found by a sketch's
# #include <quv.h>.  arduino-builder and arduino-mk each build the
# library's example sketch (examples/ReceiveWindow) and a conformance
# sketch (Conformance.ino with tests/conformance) for the Uno
# (ATmega328P) and the Mega 2560, with every warning on; a warning in
# quv's or the sketches' code fails.  Each conformance build runs under
# simavr and is judged from its UART text by the microcontroller presets'
# own verdict (tests/conformance/judge.cmake).
#
# Debian's arduino-core-avr 1.8.7 does not build with its avr-gcc 5.4
# ('DECIMAL_DIG' was not declared in WString.cpp), a bug of that core,
# not of quv: -DDECIMAL_DIG=__DECIMAL_DIG__ works around it, for
# arduino-builder through compiler.cpp.extra_flags and for arduino-mk in
# CPPFLAGS.
#
# arduino-mk 1.5.2 sizes the program with avr-size --mcu=MCU -C
# --format=avr, where its avr-size is AVR-aware.  -C, short for
# --format=avr, is an option of Atmel's avr-size alone (Debian 12's
# binutils-avr 2.26): Debian 13's binutils-avr 2.43 and unstable's take
# --mcu and --format=avr but refuse -C ("invalid option -- 'C'"), which
# stops every sketch's build.  The Makefile sets SIZEFLAGS to --mcu=MCU
# alone, as docs/platforms.md tells a user to: the same command less -C,
# which every release's avr-size runs.
set -eu
cmake=$1 source=$2 work=$3
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
hardware=/usr/share/arduino/hardware
workaround=-DDECIMAL_DIG=__DECIMAL_DIG__

rm -rf "$work"
library=$work/libraries/quv
mkdir -p "$library"
# The committed tree, as the Library Manager and PlatformIO take it from
# a tag; outside a git checkout (an unpacked tarball), the source files.
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
	git -C "$source" archive --format=tar HEAD >"$work/library.tar"
else
	(cd "$source" && sh packaging/source-files.sh . | tar -c -T - -f "$work/library.tar")
fi
tar -x -C "$library" -f "$work/library.tar"

# The two sketches, each in a folder of its name.
mkdir -p "$work/sketches"
cp -R "$library/examples/ReceiveWindow" "$work/sketches/ReceiveWindow"
# The conformance sketch: its entry point and the conformance program's
# files (tests/conformance/sources.txt), side by side in the folder.
conformance=$work/sketches/Conformance
mkdir -p "$conformance"
cp "$source/tests/platforms/Conformance.ino" "$conformance/"
grep -v '^#' "$source/tests/conformance/sources.txt" | while read -r file; do
	cp "$source/tests/$file" "$conformance/"
done

# quv_warnings LOG: fail on any compiler warning but the core's own,
# which are not ours: quv's, the sketches' and the conformance code's.
quv_warnings() {
	if grep ': warning:' "$1" | grep -v '/cores/arduino/'; then
		fail "warnings outside the Arduino core ($1)"
	fi
}

# judge ELF MCU: run a conformance build under simavr, which has no exit
# status of its own: the text decides.
judge() {
	"$cmake" -DPROGRAM="$1" "-DEMULATOR=simavr|-m|$2|-f|16000000" -DTIMEOUT=120 -DEXIT_STATUS=OFF \
		-P "$source/tests/conformance/judge.cmake" || fail "the conformance sketch failed on the $2 ($1)"
}

for board in uno:atmega328p mega:atmega2560; do
	name=${board%%:*} mcu=${board#*:}
	case $name in
	uno) fqbn=arduino:avr:uno mk_board="BOARD_TAG = uno" ;;
	mega) fqbn=arduino:avr:mega:cpu=atmega2560 mk_board="BOARD_TAG = mega
BOARD_SUB = atmega2560" ;;
	esac
	for sketch in ReceiveWindow Conformance; do
		# arduino-builder, as the IDE builds.
		build=$work/builder-$name-$sketch
		mkdir -p "$build"
		arduino-builder -compile -hardware "$hardware" -tools "$hardware/tools" -libraries "$work/libraries" \
			-fqbn "$fqbn" -build-path "$build" -warnings all -prefs="compiler.cpp.extra_flags=$workaround" \
			"$work/sketches/$sketch/$sketch.ino" >"$build.log" 2>&1 || {
			cat "$build.log"
			fail "arduino-builder could not build $sketch for the $name"
		}
		quv_warnings "$build.log"
		grep 'Sketch uses' "$build.log"
		echo "arduino-builder: $sketch for the $name"

		# arduino-mk, from a copy of the sketch with its Makefile.
		copy=$work/mk-$name-$sketch/$sketch
		mkdir -p "$copy"
		cp -R "$work/sketches/$sketch/." "$copy/"
		cat >"$copy/Makefile" <<MAKEFILE
ARDUINO_DIR = /usr/share/arduino
ARDMK_DIR = /usr/share/arduino
AVR_TOOLS_DIR = /usr
USER_LIB_PATH = $work/libraries
ARDUINO_LIBS = quv
$mk_board
OBJDIR = build
CPPFLAGS += $workaround -Wall -Wextra
SIZEFLAGS = --mcu=\$(MCU)
include /usr/share/arduino/Arduino.mk
MAKEFILE
		make -C "$copy" >"$copy.log" 2>&1 || {
			cat "$copy.log"
			fail "arduino-mk could not build $sketch for the $name"
		}
		quv_warnings "$copy.log"
		echo "arduino-mk: $sketch for the $name"

		if [ "$sketch" = Conformance ]; then
			judge "$build/Conformance.ino.elf" "$mcu"
			judge "$(ls "$copy"/build/*.elf)" "$mcu"
		fi
	done
done
echo "quv is an Arduino library: both sketches build for both boards with both tools, and conform under simavr"
