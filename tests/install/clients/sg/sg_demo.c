/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* sg_demo.c: a second program that links libsg, as a stack's examples
 * do. */
#include <stdio.h>

#include "sg.h"

int main(void)
{
	struct sg_window w;

	w.una = 0xFFFFFFF0u;
	w.next = 0x20;
	w.wl = w.una;
	w.size = 0x100;
	if (!sg_accepts(&w, 0x10) || sg_acked_bytes(&w, 0x10) != 0x20)
		return 1;
	puts("sg_demo: the window across the wrap");
	return 0;
}
