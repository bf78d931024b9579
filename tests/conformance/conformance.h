/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * The conformance program, for targets with little or no C library: a
 * microcontroller with a UART, a semihosted board, a Windows program with
 * no C runtime.  conformance_run() runs the checker (checker.h) on the six
 * as quv/serial.h declares them, and reports through conformance_say(),
 * which each target's entry point supplies (as does every other program
 * that includes the checker).
 *
 * C99, with 16-bit int in mind (AVR); usable from C++ (the Arduino
 * sketch, the C++ consumer).
 */
#ifndef QUV_TESTS_CONFORMANCE_H
#define QUV_TESTS_CONFORMANCE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The number of mismatches: 0 when every pair agrees. */
uint32_t conformance_run(void);

/* Write text as it is; supplied by the program. */
void conformance_say(const char *text);

/* The RFC 1982 verdict of a pair, computed out of line (reference.c):
 * avr-gcc 5.4 has folded the inlined textbook formula wrongly. */
unsigned reference_mask(uint32_t a, uint32_t b);

#ifdef __cplusplus
}
#endif

#endif
