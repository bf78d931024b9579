/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* bf_mock_tests.c: bf_rx_segment's guard on the right edge, with the
 * comparison mocked.  bf.mk links this program with the linker's --wrap
 * of the public greater-than, so that bf_rx.c's call of it reaches the
 * mock below, which checks the arguments it is given and answers what
 * the case queued. */
#include <setjmp.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

/* cmocka's header has a static inline function, which C90 spells
 * __inline__. */
#define inline __inline__
#include <cmocka.h>
#undef inline

/* cmocka 2 deprecates the checks of a parameter by an untyped value for
 * typed ones, which cmocka 1 does not have: the unsigned ones where they
 * are. */
#ifdef check_expected_uint
#define bf_check_expected(parameter) check_expected_uint(parameter)
#define bf_expect_value(function, parameter, value) expect_uint_value(function, parameter, value)
#else
#define bf_check_expected(parameter) check_expected(parameter)
#define bf_expect_value(function, parameter, value) expect_value(function, parameter, value)
#endif

#include "bf.h"

#define COUNT(table) (sizeof(table) / sizeof((table)[0]))

bf_bool __wrap_bf_seq_greater_than(uint32_t a, uint32_t b); /* mock */

bf_bool __wrap_bf_seq_greater_than(uint32_t a, uint32_t b) /* mock */
{
	bf_check_expected(a);
	bf_check_expected(b);
	return (bf_bool)mock();
}

/* Whatever the numbers, the segment is dropped, and counted, when the
 * comparison says it starts after the right edge, and taken when it
 * does not. */
static void test_rx_segment_right_edge(void **state)
{
	static const struct {
		bf_bool after_right_edge, taken;
		unsigned drops;
	} cases[] = {
	        {BF_TRUE, BF_FALSE, 1},
	        {BF_FALSE, BF_TRUE, 0},
	};
	unsigned i;

	(void)state;
	for (i = 0; i < COUNT(cases); i++) {
		struct bf_tcb t;

		t.rx_next = 100U;
		t.rx_right = 1100U;
		t.drops = 0;
		bf_expect_value(__wrap_bf_seq_greater_than, a, 100U);               /* mock */
		bf_expect_value(__wrap_bf_seq_greater_than, b, 1100U);              /* mock */
		will_return(__wrap_bf_seq_greater_than, cases[i].after_right_edge); /* mock */
		assert_int_equal(bf_rx_segment(&t, 100U, 10U), cases[i].taken);
		assert_int_equal(t.drops, cases[i].drops);
	}
}

int main(void)
{
	const struct CMUnitTest tests[] = {
	        cmocka_unit_test(test_rx_segment_right_edge),
	};

	return cmocka_run_group_tests(tests, NULL, NULL);
}
