# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# libsg's Makefile (copied as Makefile): its own CFLAGS, C90, a static
# library, objects compiled by a rule of its own without CPPFLAGS, and
# programs linked by rules of its own, LDFLAGS before the library.
CC = cc
AR = ar
CFLAGS = -std=c90 -pedantic-errors -Wall -Wextra -Werror -O2

LIB_OBJS = sg_seq.o sg_window.o sg_queue.o
TEST_OBJS = sg_runner.o sg_tests.o

all: libsg.a sg_runner sg_demo

libsg.a: $(LIB_OBJS)
	$(AR) rcs $@ $(LIB_OBJS)

sg_runner: $(TEST_OBJS) libsg.a
	$(CC) $(CFLAGS) $(LDFLAGS) -o $@ $(TEST_OBJS) libsg.a

sg_demo: sg_demo.o libsg.a
	$(CC) $(CFLAGS) $(LDFLAGS) -o $@ sg_demo.o libsg.a

%.o: %.c
	$(CC) $(CFLAGS) -c $< -o $@

$(LIB_OBJS) $(TEST_OBJS) sg_demo.o: sg.h

check: sg_runner sg_demo
	./sg_runner
	./sg_demo

clean:
	rm -f libsg.a sg_runner sg_demo *.o

.PHONY: all check clean
