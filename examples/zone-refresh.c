/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * zone-refresh SECONDARY PRIMARY
 *
 * Does a DNS secondary refresh its copy of a zone?  It holds the zone at
 * serial SECONDARY, and the primary's SOA record says PRIMARY.  Zone
 * serials are compared as RFC 1982 serial numbers (RFC 1982 came from
 * there): the secondary transfers the zone only when the primary's serial
 * is later than its own.  Two serials exactly 2^31 apart cannot be
 * ordered; the secondary then keeps what it has and says why.
 *
 * Each serial is a decimal number from 0 to 4294967295.  Exit status 0
 * with one line of verdict, or 2 with a usage line for bad arguments.
 */
#include <quv/serial.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

/* A serial as the zone file writes it: decimal digits alone, at most
 * 2^32 - 1.  1 when text is one, with *serial set; 0 otherwise. */
static int parse_serial(const char *text, uint32_t *serial)
{
	char *end;
	unsigned long value;

	if (*text < '0' || *text > '9')
		return 0; /* strtoul would take a sign or spaces */
	errno = 0;
	value = strtoul(text, &end, 10);
	if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFul)
		return 0;
	*serial = (uint32_t)value;
	return 1;
}

int main(int argc, char **argv)
{
	uint32_t secondary, primary;

	if (argc != 3 || !parse_serial(argv[1], &secondary) || !parse_serial(argv[2], &primary)) {
		fprintf(stderr, "usage: zone-refresh SECONDARY-SERIAL PRIMARY-SERIAL (each 0 to 4294967295)\n");
		return 2;
	}
	if (quv_serial_gt(primary, secondary))
		printf("refresh: the primary's serial %lu is later than %lu\n", (unsigned long)primary,
		       (unsigned long)secondary);
	else if (quv_serial_eq(primary, secondary))
		printf("up to date: both at serial %lu\n", (unsigned long)secondary);
	else if (quv_serial_lt(primary, secondary))
		printf("keep: the primary's serial %lu is earlier than %lu\n", (unsigned long)primary,
		       (unsigned long)secondary);
	else
		printf("keep: serials %lu and %lu are 2^31 apart and cannot be ordered\n", (unsigned long)primary,
		       (unsigned long)secondary);
	return 0;
}
