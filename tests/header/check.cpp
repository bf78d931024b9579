/* SPDX-FileCopyrightText: 2026 The quv developers */
/* SPDX-License-Identifier: MIT */
// The public header on its own, in a strict C++ mode, and one call of
// each function.
#include <quv/serial.h>

// Redeclaring with C linkage is ill-formed unless the header already gave
// the six C linkage.  The export and convention macros are the header's,
// which a redeclaration must repeat (a DLL import, cdecl on 32-bit x86),
// and so is QUV_NOEXCEPT: noexcept from C++11 on, nothing before.
extern "C" {
QUV_API int32_t QUV_CALL quv_serial_lt(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API int32_t QUV_CALL quv_serial_gt(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API int32_t QUV_CALL quv_serial_le(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API int32_t QUV_CALL quv_serial_ge(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API int32_t QUV_CALL quv_serial_eq(uint32_t a, uint32_t b) QUV_NOEXCEPT;
QUV_API int32_t QUV_CALL quv_serial_ne(uint32_t a, uint32_t b) QUV_NOEXCEPT;
}

// The version macros are there, and agree with each other.
#if !defined(QUV_VERSION_MAJOR) || !defined(QUV_VERSION_MINOR) || !defined(QUV_VERSION_PATCH)
#error "quv/serial.h does not give the version macros"
#endif
#if QUV_VERSION_NUMBER != (QUV_VERSION_MAJOR * 100 + QUV_VERSION_MINOR) * 100 + QUV_VERSION_PATCH
#error "QUV_VERSION_NUMBER does not agree with its parts"
#endif
#if defined(QUV_EXPECT_VERSION_NUMBER) && QUV_VERSION_NUMBER != QUV_EXPECT_VERSION_NUMBER
#error "the version macros do not match project(VERSION)"
#endif

#if __cplusplus >= 201103L
static_assert(noexcept(quv_serial_lt(0, 0)), "quv_serial_lt is noexcept");
static_assert(noexcept(quv_serial_gt(0, 0)), "quv_serial_gt is noexcept");
static_assert(noexcept(quv_serial_le(0, 0)), "quv_serial_le is noexcept");
static_assert(noexcept(quv_serial_ge(0, 0)), "quv_serial_ge is noexcept");
static_assert(noexcept(quv_serial_eq(0, 0)), "quv_serial_eq is noexcept");
static_assert(noexcept(quv_serial_ne(0, 0)), "quv_serial_ne is noexcept");
#endif

int32_t call_each(uint32_t a, uint32_t b);

int32_t call_each(uint32_t a, uint32_t b)
{
	return quv_serial_lt(a, b) + quv_serial_gt(a, b) + quv_serial_le(a, b) + quv_serial_ge(a, b) +
	       quv_serial_eq(a, b) + quv_serial_ne(a, b);
}
