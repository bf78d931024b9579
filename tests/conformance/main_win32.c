/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* The conformance program as an MSVC-ABI Windows program with no C
 * runtime: clang-cl compiles it, lld-link links it with /entry:start
 * against the DLL's import library and kernel32 alone. */
#include "conformance.h"

#if !defined(_WIN32)
#error "this entry point is for Windows"
#endif

/* The three kernel32 functions it needs, declared here: no Windows SDK. */
__declspec(dllimport) void *__stdcall GetStdHandle(unsigned long handle);
__declspec(dllimport) int __stdcall WriteFile(void *file, const void *buffer, unsigned long size,
                                              unsigned long *written, void *overlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned int code);

void conformance_say(const char *text)
{
	unsigned long size = 0, written = 0;
	while (text[size] != '\0')
		++size;
	WriteFile(GetStdHandle((unsigned long)-11), text, size, &written, 0);
}

void __cdecl start(void);

void __cdecl start(void)
{
	ExitProcess(conformance_run() == 0u ? 0u : 1u);
}
