/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/* rx_suites.h: the receiver's suites, one RX_SUITE(function) a line, each
 * a function that returns its number of failures. */
RX_SUITE(rx_input_suite)
RX_SUITE(rx_output_suite)
