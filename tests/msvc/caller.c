/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* An MSVC-ABI program: compiled by clang-cl in MSVC mode, so that the
 * header's MSVC branch is the one compiled, and linked by lld-link against
 * quv.lib alone, with no C runtime at all.  It checks the six on every
 * pair of the edge cases against the RFC 1982 reference, and writes what
 * it found with kernel32 alone. */
#include "verdict.h"

#if !defined(_MSC_VER) || !defined(_WIN32)
#error "this caller is for the MSVC ABI"
#endif

/* The three kernel32 functions it needs, declared here: no Windows SDK. */
__declspec(dllimport) void *__stdcall GetStdHandle(unsigned long handle);
__declspec(dllimport) int __stdcall WriteFile(void *file, const void *buffer, unsigned long size,
                                              unsigned long *written, void *overlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned int code);

static void say(const char *text)
{
	unsigned long size = 0, written = 0;
	while (text[size] != '\0')
		++size;
	WriteFile(GetStdHandle((unsigned long)-11), text, size, &written, 0);
}

void __cdecl start(void)
{
	static const uint32_t points[] = {0x00000000, 0x00000001, 0x3FFFFFFF, 0x40000000, 0x7FFFFFFE,
	                                  0x7FFFFFFF, 0x80000000, 0x80000001, 0xBFFFFFFF, 0xC0000000,
	                                  0xFFFFFFFE, 0xFFFFFFFF, 0x12345678, 0x92345678, 0xDEADBEEF};
	const unsigned n = sizeof points / sizeof points[0];
	unsigned bad = 0;
	for (unsigned i = 0; i < n; ++i) {
		for (unsigned j = 0; j < n; ++j) {
			/* A result other than 0 or 1 sets VERDICT_BAD: a mismatch. */
			if (verdict(points[i], points[j]) != rfc1982_mask(points[i], points[j]))
				++bad;
		}
	}
	if (bad == 0) {
		say("MSVC-ABI caller: every pair agrees with RFC 1982\r\n");
		ExitProcess(0);
	}
	say("MSVC-ABI caller: FAIL: some pairs disagree with RFC 1982, or a result is neither 0 nor 1\r\n");
	ExitProcess(1);
}
