/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The conformance program on an AVR: it writes to USART0, which simavr
 * shows, and then halts (sleep with interrupts off), which ends the
 * simulation.  There is no exit status: the runner judges the text. */
#include "conformance.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

void conformance_say(const char *text)
{
	for (; *text != '\0'; ++text) {
		loop_until_bit_is_set(UCSR0A, UDRE0);
		UDR0 = (uint8_t)*text;
	}
}

int main(void)
{
	UCSR0B = (uint8_t)(1u << TXEN0);
	(void)conformance_run();
	loop_until_bit_is_set(UCSR0A, UDRE0);
	cli();
	sleep_cpu();
	for (;;) {
	}
}
