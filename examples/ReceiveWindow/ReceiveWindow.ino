// SPDX-FileCopyrightText: 2026 The quv developers
// SPDX-License-Identifier: MIT
//
// ReceiveWindow: a receiver of numbered packets takes the next WINDOW
// sequence numbers from the first one it still waits for.  A packet in
// the window is accepted once, and a duplicate after that; one before
// the window is old, one beyond it too far ahead.  The numbers wrap from
// 0xFFFFFFFF to 0 in the middle of it, and every answer stays right,
// because each comparison is a serial number comparison.  It prints one
// line a packet on Serial, at 9600 baud.

#include <quv.h>

const uint32_t WINDOW = 8;

uint32_t next_wanted = 0xFFFFFFFCu;  // four before the wrap
uint8_t received = 0;                // bit i: next_wanted + i has come

const char *receive(uint32_t seq)
{
	if (quv_serial_lt(seq, next_wanted))
		return "old";
	if (quv_serial_ge(seq, next_wanted + WINDOW))
		return "too far ahead";
	const uint32_t offset = seq - next_wanted;  // within the window: 0 to WINDOW - 1
	const uint8_t bit = (uint8_t)(1u << offset);
	if (received & bit)
		return "duplicate";
	received |= bit;
	// Slide the window past every packet that has come in order.
	while (received & 1u) {
		received >>= 1;
		++next_wanted;  // wraps from 0xFFFFFFFF to 0, as the sender's does
	}
	return "accepted";
}

void setup()
{
	Serial.begin(9600);
	const uint32_t arriving[] = {0xFFFFFFFCu, 0xFFFFFFFEu, 0xFFFFFFFDu, 0x00000001u, 0xFFFFFFFFu,
	                             0x00000000u, 0xFFFFFFFEu, 0xFFFFFFF0u, 0x00000100u, 0x00000002u};
	for (uint32_t seq : arriving) {
		Serial.print("0x");
		Serial.print(seq, HEX);
		Serial.print(": ");
		Serial.println(receive(seq));
	}
	Serial.print("waiting for 0x");
	Serial.println(next_wanted, HEX);
}

void loop() {}
