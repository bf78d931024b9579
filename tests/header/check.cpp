/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// The public header on its own, in a strict C++ mode, and one call of
// each function.
#include <quv/serial.h>

// Redeclaring with C linkage is ill-formed unless the header already gave
// the six C linkage.  The export and convention macros are the header's,
// which a redeclaration must repeat (a DLL import, cdecl on 32-bit x86).
extern "C" {
QUV_API int32_t QUV_CALL quv_serial_lt(uint32_t a, uint32_t b) noexcept;
QUV_API int32_t QUV_CALL quv_serial_gt(uint32_t a, uint32_t b) noexcept;
QUV_API int32_t QUV_CALL quv_serial_le(uint32_t a, uint32_t b) noexcept;
QUV_API int32_t QUV_CALL quv_serial_ge(uint32_t a, uint32_t b) noexcept;
QUV_API int32_t QUV_CALL quv_serial_eq(uint32_t a, uint32_t b) noexcept;
QUV_API int32_t QUV_CALL quv_serial_ne(uint32_t a, uint32_t b) noexcept;
}

static_assert(noexcept(quv_serial_lt(0, 0)), "quv_serial_lt is noexcept");
static_assert(noexcept(quv_serial_gt(0, 0)), "quv_serial_gt is noexcept");
static_assert(noexcept(quv_serial_le(0, 0)), "quv_serial_le is noexcept");
static_assert(noexcept(quv_serial_ge(0, 0)), "quv_serial_ge is noexcept");
static_assert(noexcept(quv_serial_eq(0, 0)), "quv_serial_eq is noexcept");
static_assert(noexcept(quv_serial_ne(0, 0)), "quv_serial_ne is noexcept");

int32_t call_each(uint32_t a, uint32_t b);

int32_t call_each(uint32_t a, uint32_t b)
{
	return quv_serial_lt(a, b) + quv_serial_gt(a, b) + quv_serial_le(a, b) + quv_serial_ge(a, b) +
	       quv_serial_eq(a, b) + quv_serial_ne(a, b);
}
