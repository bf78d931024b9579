# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The stack's Makefile (copied as Makefile): its own CFLAGS, C90, make's
# own rules to compile and link, and two test programs with cmocka:
# bf_tests against the real comparisons, bf_mock_tests linked with the
# linker's --wrap, so that the stack's calls of the comparison that it
# names reach the test's mock.
CC = cc
CFLAGS = -std=c90 -pedantic-errors -Wall -Wextra -Werror -O2
LDLIBS = -lcmocka

OBJS = bf_seq.o bf_rx.o bf_tx.o

all: bf_tests bf_mock_tests

bf_tests: bf_tests.o $(OBJS)
bf_mock_tests: bf_mock_tests.o $(OBJS)
bf_mock_tests: LDFLAGS += -Wl,--wrap=bf_seq_greater_than # site mock

$(OBJS) bf_tests.o bf_mock_tests.o: bf.h

# Both programs run; check fails when either fails.
check: bf_tests bf_mock_tests
	status=0; ./bf_tests || status=1; ./bf_mock_tests || status=1; exit $$status

clean:
	rm -f bf_tests bf_mock_tests *.o

.PHONY: all check clean
