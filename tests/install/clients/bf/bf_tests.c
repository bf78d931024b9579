/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* bf_tests.c: the stack's cases with cmocka, against the real
 * comparisons.  Each function has a table of cases off half-way, which
 * every formula passes, and its half-way pairs through the stack's own
 * functions, with the answers the stack means once it calls quv.
 * "changes" marks, in the list at the end, the half-way cases that the
 * old comparisons fail (tests/install/clients/swap.sh takes them from
 * there). */
#include <setjmp.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

/* cmocka's header has a static inline function, which C90 spells
 * __inline__. */
#define inline __inline__
#include <cmocka.h>
#undef inline

#include "bf.h"

#define HALF 0x80000000U
#define COUNT(table) (sizeof(table) / sizeof((table)[0]))

/* RFC 1982's "less than", section 3.2, for SERIAL_BITS = 32: a pair 2^31
 * apart is neither. */
static int rfc1982_lt(uint32_t i1, uint32_t i2)
{
	return (i1 < i2 && i2 - i1 < HALF) || (i1 > i2 && i1 - i2 > HALF);
}

static struct bf_tcb tcb(uint32_t rx_next, uint32_t tx_una)
{
	struct bf_tcb t;

	t.rx_next = rx_next;
	t.rx_right = rx_next + 1000U;
	t.tx_una = tx_una;
	t.tx_next = tx_una + 100U;
	t.tx_wl = tx_una;
	t.tx_wnd = 500U;
	t.drops = 0;
	return t;
}

/* The two public comparisons agree with RFC 1982 off half-way, from
 * several b, across the wrap. */
static void test_seq_functions(void **state)
{
	static const uint32_t bases[] = {0U, 1U, 0x7FFFFFFFU, HALF, 0xFFFFFFFFU, 0x9ABCDEF0U};
	static const uint32_t distances[] = {0U,          1U,          2U,          0x7FFFFFFEU,
	                                     0x7FFFFFFFU, 0x80000001U, 0xFFFFFFFEU, 0xFFFFFFFFU};
	unsigned i, j;

	(void)state;
	for (i = 0; i < COUNT(bases); i++) {
		for (j = 0; j < COUNT(distances); j++) {
			uint32_t b = bases[i], a = b + distances[j];

			assert_int_equal(bf_seq_less_than(a, b), rfc1982_lt(a, b) ? BF_TRUE : BF_FALSE);    /* site */
			assert_int_equal(bf_seq_greater_than(a, b), rfc1982_lt(b, a) ? BF_TRUE : BF_FALSE); /* site */
		}
	}
}

/* Half-way, the public comparisons keep their answer: BF_TRUE in both
 * orders, for the stack's users. */
static void test_halfway_seq_functions(void **state)
{
	static const uint32_t pairs[][2] = {
	        {0U, HALF}, {HALF, 0U}, {0x7FFFFFFFU, 0xFFFFFFFFU}, {0xFFFFFFFFU, 0x7FFFFFFFU}};
	unsigned i;

	(void)state;
	for (i = 0; i < COUNT(pairs); i++) {
		assert_int_equal(bf_seq_less_than(pairs[i][0], pairs[i][1]), BF_TRUE);    /* site */
		assert_int_equal(bf_seq_greater_than(pairs[i][0], pairs[i][1]), BF_TRUE); /* site */
	}
}

struct segment_case {
	uint32_t rx_next, seq, len;
	bf_bool taken;
	uint32_t rx_next_after;
	unsigned drops;
};

static void run_segments(const struct segment_case *cases, unsigned n)
{
	unsigned i;

	for (i = 0; i < n; i++) {
		struct bf_tcb t = tcb(cases[i].rx_next, 0U);

		assert_int_equal(bf_rx_segment(&t, cases[i].seq, cases[i].len), cases[i].taken);
		assert_int_equal(t.rx_next, cases[i].rx_next_after);
		assert_int_equal(t.drops, cases[i].drops);
	}
}

/* In order, out of order, all old, past the right edge: across the
 * wrap. */
static void test_rx_segment(void **state)
{
	static const struct segment_case cases[] = {
	        {0xFFFFFFF0U, 0xFFFFFFF0U, 0x20U, BF_TRUE, 0x10U, 0},
	        {0xFFFFFFF0U, 0xFFFFFFE8U, 0x10U, BF_TRUE, 0xFFFFFFF8U, 0},
	        {0xFFFFFFF0U, 0x100U, 0x10U, BF_TRUE, 0xFFFFFFF0U, 0},
	        {0xFFFFFFF0U, 0xFFFFFFE0U, 0x10U, BF_FALSE, 0xFFFFFFF0U, 1},
	        {0xFFFFFFF0U, 0x3D9U, 0x10U, BF_FALSE, 0xFFFFFFF0U, 1},
	};

	(void)state;
	run_segments(cases, COUNT(cases));
}

/* A segment that starts 2^31 from the right edge: dropped, as before. */
static void test_halfway_rx_segment(void **state)
{
	static const struct segment_case cases[] = {
	        {0U, 1000U + HALF, 0x10U, BF_FALSE, 0U, 1},
	        {0x7FFFFC17U, 0xFFFFFFFFU, 0x10U, BF_FALSE, 0x7FFFFC17U, 1},
	};

	(void)state;
	run_segments(cases, COUNT(cases));
}

static void test_rx_is_new(void **state)
{
	struct bf_tcb t = tcb(0xFFFFFFF0U, 0U);

	(void)state;
	assert_int_equal(bf_rx_is_new(&t, 0xFFFFFFF0U), BF_TRUE);
	assert_int_equal(bf_rx_is_new(&t, 3U), BF_TRUE);
	assert_int_equal(bf_rx_is_new(&t, 0xFFFFFFE0U), BF_FALSE);
}

/* 2^31 from rx_next: not new, as before. */
static void test_halfway_rx_is_new(void **state)
{
	struct bf_tcb t = tcb(5U, 0U);

	(void)state;
	assert_int_equal(bf_rx_is_new(&t, 5U + HALF), BF_FALSE);
	t = tcb(5U + HALF, 0U);
	assert_int_equal(bf_rx_is_new(&t, 5U), BF_FALSE);
}

struct ack_case {
	uint32_t tx_una, tx_next, ack;
	bf_bool taken;
};

static void run_acks(const struct ack_case *cases, unsigned n)
{
	unsigned i;

	for (i = 0; i < n; i++) {
		struct bf_tcb t = tcb(0U, cases[i].tx_una);

		t.tx_next = cases[i].tx_next;
		assert_int_equal(bf_tx_ack(&t, cases[i].ack), cases[i].taken);
		assert_int_equal(t.tx_una, cases[i].taken ? cases[i].ack : cases[i].tx_una);
	}
}

/* New, old, equal, never sent: across the wrap. */
static void test_tx_ack(void **state)
{
	static const struct ack_case cases[] = {
	        {0xFFFFFFFEU, 0x10U, 1U, BF_TRUE},           {0xFFFFFFFEU, 0x10U, 0x10U, BF_TRUE},
	        {0xFFFFFFFEU, 0x10U, 0xFFFFFFFDU, BF_FALSE}, {0xFFFFFFFEU, 0x10U, 0xFFFFFFFEU, BF_FALSE},
	        {0xFFFFFFFEU, 0x10U, 0x11U, BF_FALSE},
	};

	(void)state;
	run_acks(cases, COUNT(cases));
}

/* Everything up to 2^31 past tx_una sent, and acknowledged: RFC 1982
 * does not say it comes after tx_una, so it is refused, where the old
 * comparison took it and moved tx_una by 2^31. */
static void test_halfway_tx_ack_past_una(void **state)
{
	static const struct ack_case cases[] = {
	        {0U, HALF, HALF, BF_FALSE},
	        {0xFFFFFFFFU, 0x7FFFFFFFU, 0x7FFFFFFFU, BF_FALSE},
	};

	(void)state;
	run_acks(cases, COUNT(cases));
}

/* Nothing in flight, and an acknowledgement 2^31 past tx_next: refused,
 * as before. */
static void test_halfway_tx_ack_nothing_in_flight(void **state)
{
	static const struct ack_case cases[] = {
	        {0U, 0U, HALF, BF_FALSE},
	        {HALF, HALF, 0U, BF_FALSE},
	};

	(void)state;
	run_acks(cases, COUNT(cases));
}

struct update_case {
	uint32_t tx_wl, ack;
	bf_bool taken;
};

static void run_updates(const struct update_case *cases, unsigned n)
{
	unsigned i;

	for (i = 0; i < n; i++) {
		struct bf_tcb t = tcb(0U, cases[i].tx_wl);

		assert_int_equal(bf_tx_window_update(&t, cases[i].ack, 77U), cases[i].taken);
		assert_int_equal(t.tx_wl, cases[i].taken ? cases[i].ack : cases[i].tx_wl);
		assert_int_equal(t.tx_wnd, cases[i].taken ? 77U : 500U);
	}
}

static void test_tx_window_update(void **state)
{
	static const struct update_case cases[] = {
	        {0xFFFFFFF0U, 0x10U, BF_TRUE},
	        {0xFFFFFFF0U, 0xFFFFFFF0U, BF_FALSE},
	        {0xFFFFFFF0U, 0xFFFFFFEFU, BF_FALSE},
	};

	(void)state;
	run_updates(cases, COUNT(cases));
}

/* An update whose acknowledgement is 2^31 from the last: not taken. */
static void test_halfway_tx_window_update(void **state)
{
	static const struct update_case cases[] = {
	        {0U, HALF, BF_FALSE},
	        {HALF, 0U, BF_FALSE},
	};

	(void)state;
	run_updates(cases, COUNT(cases));
}

static void test_timer_pending(void **state)
{
	(void)state;
	assert_int_equal(bf_timer_pending(0xFFFFFFF0U, 0x10U), BF_TRUE);
	assert_int_equal(bf_timer_pending(0x10U, 0x10U), BF_FALSE);
	assert_int_equal(bf_timer_pending(0x11U, 0x10U), BF_FALSE);
	assert_int_equal(bf_timer_pending(0x10U, 0x10U + 0x7FFFFFFFU), BF_TRUE);
}

/* A deadline 2^31 ticks from now lies as far behind as ahead: the timer
 * fires, where the old formula kept it running in both orders. */
static void test_halfway_timer_pending(void **state)
{
	(void)state;
	assert_int_equal(bf_timer_pending(0U, HALF), BF_FALSE);
	assert_int_equal(bf_timer_pending(HALF, 0U), BF_FALSE);
}

int main(void)
{
	const struct CMUnitTest tests[] = {
	        cmocka_unit_test(test_seq_functions),
	        cmocka_unit_test(test_halfway_seq_functions),
	        cmocka_unit_test(test_rx_segment),
	        cmocka_unit_test(test_halfway_rx_segment),
	        cmocka_unit_test(test_rx_is_new),
	        cmocka_unit_test(test_halfway_rx_is_new),
	        cmocka_unit_test(test_tx_ack),
	        cmocka_unit_test(test_halfway_tx_ack_past_una), /* changes */
	        cmocka_unit_test(test_halfway_tx_ack_nothing_in_flight),
	        cmocka_unit_test(test_tx_window_update),
	        cmocka_unit_test(test_halfway_tx_window_update), /* changes */
	        cmocka_unit_test(test_timer_pending),
	        cmocka_unit_test(test_halfway_timer_pending), /* changes */
	};

	return cmocka_run_group_tests(tests, NULL, NULL);
}
