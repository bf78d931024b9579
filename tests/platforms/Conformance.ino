// SPDX-FileCopyrightText: 2026 The quv developers
// SPDX-License-Identifier: MIT
//
// The conformance program as an Arduino sketch for AVR boards: the six
// against the RFC 1982 reference on the board's own processor, through
// quv taken in as an Arduino library, reported on Serial.  Then it halts
// (sleep with interrupts off), which ends a run under simavr.
// tests/platforms/arduino.sh puts it in a sketch folder with the
// conformance program's C files.

#include <quv.h>

#include <avr/interrupt.h>
#include <avr/sleep.h>

#include "conformance.h"

extern "C" void conformance_say(const char *text)
{
	Serial.print(text);
}

void setup()
{
	Serial.begin(115200);
	conformance_run();
	Serial.flush();
	cli();
	sleep_cpu();
}

void loop() {}
