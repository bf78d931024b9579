/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
/*
 * quv/serial.h - compare 32-bit serial numbers
 *
 * A serial number is an unsigned 32-bit counter that counts up and wraps
 * from 0xFFFFFFFF back to 0.  Plain numeric order cannot say which of two
 * such values came first, so these functions order them by serial number
 * arithmetic as defined in RFC 1982, with SERIAL_BITS = 32.
 *
 * Every function takes two serial numbers a and b by value, reads as the
 * relation "a OP b", and returns 1 when the relation holds and 0 when it
 * does not; never any other value.  All of them are defined on
 *
 *     d = (a - b) mod 2^32
 *
 *     d                        a relative to b   lt gt le ge eq ne
 *     0                        equal              0  0  1  1  1  0
 *     0x00000001..0x7FFFFFFF   later              0  1  0  1  0  1
 *     0x80000000               half-way           0  0  0  0  0  1
 *     0x80000001..0xFFFFFFFF   earlier            1  0  1  0  0  1
 *
 * WHERE THE ORDER STOPS BEING AN ORDER
 *
 * RFC 1982 leaves a pair exactly 2^31 apart undefined.  Here such a
 * half-way pair is neither earlier nor later: lt, gt, le and ge all
 * return 0 for it, in both argument orders, eq returns 0 and ne 1.
 * So le(a, b) and ge(a, b) can both be 0.
 *
 * Nor is the order transitive over spans of 2^31 or more.  Each value is
 * earlier than the one 0x40000000 above it, and four such steps lead back
 * to the start:
 *
 *     0 < 0x40000000 < 0x80000000 < 0xC0000000 < 0
 *
 * These relations are therefore not a strict weak ordering, and no
 * comparator made of them is one: not a three-way comparator for qsort()
 * or bsearch() that returns -1 for lt and 1 for gt, nor quv_serial_lt as
 * the comparator of std::sort, std::map or a priority queue.  Over values
 * that do not all lie within one window of fewer than 2^31 consecutive
 * serial numbers, such a sort or search gives no defined result, and some
 * implementations read out of bounds.  Within such a window, order by the
 * distance from its first value, base, as a plain unsigned number:
 *
 *     (uint32_t)(x - base) < (uint32_t)(y - base)
 *
 * The version of quv that a program is compiled against is in
 * quv/version.h, included here: QUV_VERSION_MAJOR, QUV_VERSION_MINOR,
 * QUV_VERSION_PATCH, QUV_VERSION_NUMBER and QUV_VERSION_STRING.
 *
 * The functions keep no state, allocate nothing, cannot fail and are
 * safe to call from any number of threads at once.  Results are the same
 * on every processor, big- or little-endian, 32- or 64-bit.
 */
#ifndef QUV_SERIAL_H
#define QUV_SERIAL_H

#include <stdint.h>

/* Beside this file, so that the header needs no include path of its own. */
#include "version.h"

/*
 * QUV_API marks the six for export from the shared library and, on
 * Windows, for import by its users.  A static build defines QUV_STATIC,
 * and hands it on to its users through the CMake package and quv.pc, so
 * that there the six are ordinary hidden functions of whatever links
 * them in.  QUV_BUILDING is defined only while the DLL itself is built.
 */
#if defined(QUV_STATIC)
#define QUV_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(QUV_BUILDING)
#define QUV_API __declspec(dllexport)
#else
#define QUV_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define QUV_API __attribute__((visibility("default")))
#else
#define QUV_API
#endif

/*
 * QUV_CALL pins the calling convention: cdecl, the platform's standard
 * one for free functions, on 32-bit x86, where a caller may be compiled
 * with another default (GCC's -mrtd, MSVC's /Gz or /Gr) and would
 * otherwise call the six with the wrong one.  Elsewhere there is only one
 * convention, and it is empty.
 */
#if defined(_WIN32) && (defined(_M_IX86) || defined(__i386__))
#define QUV_CALL __cdecl
#elif defined(__i386__) && (defined(__GNUC__) || defined(__clang__))
#define QUV_CALL __attribute__((cdecl))
#else
#define QUV_CALL
#endif

/* The result depends on the arguments alone: repeated calls may fold. */
#if defined(__GNUC__) || defined(__clang__)
#define QUV_CONST __attribute__((const))
#else
#define QUV_CONST
#endif

/*
 * QUV_NOEXCEPT tells C++ callers that the six throw nothing.  noexcept is
 * a keyword from C++11 on (MSVC 2015 and later, whatever __cplusplus
 * says); C and C++98/03 callers see plain declarations, and the six
 * throw nothing all the same.
 */
#if defined(__cplusplus) && (__cplusplus >= 201103L || (defined(_MSC_VER) && _MSC_VER >= 1900))
#define QUV_NOEXCEPT noexcept
#else
#define QUV_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* quv_serial_lt: 1 if a is earlier than b, that is d > 0x80000000;
 * else 0.  A value is never earlier than itself. */
QUV_API QUV_CONST int32_t QUV_CALL quv_serial_lt(uint32_t a, uint32_t b) QUV_NOEXCEPT;

/* quv_serial_gt: 1 if a is later than b, that is 0 < d < 0x80000000;
 * else 0.  quv_serial_gt(a, b) == quv_serial_lt(b, a) for every pair. */
QUV_API QUV_CONST int32_t QUV_CALL quv_serial_gt(uint32_t a, uint32_t b) QUV_NOEXCEPT;

/* quv_serial_le: 1 if a equals b or is earlier than b; else 0.
 * 0 for a half-way pair. */
QUV_API QUV_CONST int32_t QUV_CALL quv_serial_le(uint32_t a, uint32_t b) QUV_NOEXCEPT;

/* quv_serial_ge: 1 if a equals b or is later than b; else 0.
 * 0 for a half-way pair. */
QUV_API QUV_CONST int32_t QUV_CALL quv_serial_ge(uint32_t a, uint32_t b) QUV_NOEXCEPT;

/* quv_serial_eq: 1 if a and b are the same value; else 0. */
QUV_API QUV_CONST int32_t QUV_CALL quv_serial_eq(uint32_t a, uint32_t b) QUV_NOEXCEPT;

/* quv_serial_ne: 1 if a and b differ; else 0.  1 for a half-way pair. */
QUV_API QUV_CONST int32_t QUV_CALL quv_serial_ne(uint32_t a, uint32_t b) QUV_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QUV_SERIAL_H */
