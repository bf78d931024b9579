# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The receiver's Makefile (copied as Makefile): its own CFLAGS, C90, and
# make's own rules to compile and link.
CC = cc
CFLAGS = -std=c90 -pedantic-errors -Wall -Wextra -Werror -O2

OBJS = rx_input.o rx_output.o
TEST_OBJS = rx_runner.o rx_tests.o

all: rx_runner

rx_runner: $(TEST_OBJS) $(OBJS)

$(OBJS) $(TEST_OBJS): rx_seq.h
rx_runner.o: rx_suites.h

check: rx_runner
	./rx_runner

clean:
	rm -f rx_runner *.o

.PHONY: all check clean
