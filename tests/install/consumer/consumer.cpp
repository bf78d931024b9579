/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// A C++ user of the installed library: the checker, compiled as C++,
// calls the six from C++.
#include <quv/serial.h>

#include "consumer.h"

int main()
{
	return consumer_check() == 0u ? 0 : 1;
}
