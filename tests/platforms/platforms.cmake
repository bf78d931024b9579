# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The platforms that a Linux host can reach without their SDKs: programs
# built with musl-gcc against this build (shared and static), Meson
# projects that take quv in three ways, an autotools project, macOS and
# FreeBSD libraries built and checked, a clang-cl DLL run under wine, a
# microcontroller user's and a WASI user's own toolchain files, the
# repository as an Arduino library, and the library as C++11.  On with
# QUV_PLATFORMS (the platforms preset); this build must have
# QUV_BUILD_STATIC on too.

if(NOT TARGET quv_static)
  message(FATAL_ERROR "QUV_PLATFORMS needs a shared quv with QUV_BUILD_STATIC=ON")
endif()
quv_find_program(QUV_MUSL_GCC musl-gcc musl-tools -DQUV_PLATFORMS=OFF)
quv_find_program(QUV_MESON meson meson -DQUV_PLATFORMS=OFF)
quv_find_program(QUV_ARM_GCC arm-none-eabi-gcc gcc-arm-none-eabi -DQUV_PLATFORMS=OFF)
quv_find_program(QUV_AUTORECONF autoreconf autoconf -DQUV_PLATFORMS=OFF)
quv_find_program(QUV_AUTOMAKE automake automake -DQUV_PLATFORMS=OFF)
quv_find_program(QUV_MAKE make make -DQUV_PLATFORMS=OFF)
# LLVM's tools, of the LLVM of the clang installed: llvm-otool has no
# unversioned name on Debian.
include(${PROJECT_SOURCE_DIR}/cmake/QuvLLVM.cmake)
quv_llvm_program(QUV_LLVM_NM llvm-nm)
quv_llvm_program(QUV_LLVM_OTOOL llvm-otool)
find_program(QUV_MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
find_file(QUV_KERNEL32 libkernel32.a PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH)
find_file(QUV_WASI_STDINT stdint.h PATHS /usr/include/wasm32-wasi NO_DEFAULT_PATH)
foreach(need QUV_LLVM_NM:llvm QUV_LLVM_OTOOL:llvm QUV_MINGW_OBJDUMP:binutils-mingw-w64-x86-64
             QUV_KERNEL32:mingw-w64-x86-64-dev QUV_WASI_STDINT:wasi-libc)
  string(REPLACE ":" ";" need ${need})
  list(GET need 0 var)
  list(GET need 1 package)
  if(NOT ${var})
    quv_missing(${var} ${package} -DQUV_PLATFORMS=OFF)
  endif()
endforeach()
find_program(QUV_PLATFORM_WINE wine)
if(NOT QUV_PLATFORM_WINE)
  quv_missing(wine wine64 -DQUV_PLATFORMS=OFF)
endif()

set(quv_platforms ${CMAKE_CURRENT_BINARY_DIR}/platforms)
set(quv_tests_dir ${CMAKE_CURRENT_SOURCE_DIR})
set(quv_toolchains ${PROJECT_SOURCE_DIR}/cmake/toolchains)

# musl: the glibc-built library, as installed (the fixture quv_prefix),
# serves musl programs, shared (through musl's own loader) and static.
set(quv_musl ${quv_conformance_script} PREFIX -DEXIT_STATUS=ON -DTIMEOUT=120 -DC_COMPILER=${QUV_MUSL_GCC} -DMAIN=stdio)
quv_nested_test(platforms.musl_shared ${quv_musl} -DINTERPRETER=ld-musl)
quv_nested_test(platforms.musl_static ${quv_musl} "-DEXTRA=-DQUV_USE_STATIC_LIBS=ON|-DCMAKE_EXE_LINKER_FLAGS=-static")

# Meson: dependency('quv') by pkg-config and by CMake, and quv's source
# tree as a CMake subproject, as docs/platforms.md shows it, whose
# program must then run installed, on its own.
foreach(method pkg-config cmake subproject)
  add_test(NAME platforms.meson_${method}
           COMMAND sh ${quv_tests_dir}/platforms/meson.sh ${method} ${PROJECT_SOURCE_DIR} ${QUV_PREFIX}
                   ${QUV_INSTALL_LIBDIR} ${quv_platforms}/meson-${method} ${CMAKE_READELF} ${CMAKE_COMMAND})
  list(APPEND quv_platform_tests platforms.meson_${method})
endforeach()

# autotools: docs/migrating.md's configure.ac, Makefile.am and configure
# lines, against the install.
add_test(NAME platforms.autotools COMMAND sh ${quv_tests_dir}/platforms/autotools.sh ${PROJECT_SOURCE_DIR} ${QUV_PREFIX}
                                          ${QUV_INSTALL_LIBDIR} ${quv_platforms}/autotools)
list(APPEND quv_platform_tests platforms.autotools)
quv_prefix_fixture(${quv_platform_tests})

# macOS, FreeBSD and clang-cl: the library built for each, and checked.
foreach(kind macos freebsd clang-cl)
  quv_nested_test(platforms.${kind} ${quv_tests_dir}/platforms/run-library.cmake -DKIND=${kind} -DVERSION=${PROJECT_VERSION}
                  -DOBJDUMP=${QUV_MINGW_OBJDUMP} -DNM=${QUV_LLVM_NM} -DOTOOL=${QUV_LLVM_OTOOL})
endforeach()
# The clang-cl DLL then serves the conformance program, an MSVC-ABI
# program with no C runtime, under wine.
set_tests_properties(platforms.clang-cl PROPERTIES FIXTURES_SETUP quv_clang_cl)
quv_nested_test(
  platforms.clang-cl_conformance ${quv_conformance_script} -DINSTALL_FROM=${quv_platforms}/clang-cl/shared
  -DBUILD_TYPE=Release -DLIBDIR=lib -DTOOLCHAIN=${quv_toolchains}/clang-cl.cmake -DMAIN=win32
  -DEXIT_STATUS=ON -DTIMEOUT=120
  "-DEXTRA=-DCMAKE_EXE_LINKER_FLAGS=/NODEFAULTLIB /entry:start /subsystem:console ${QUV_KERNEL32}"
  "-DEMULATOR=env|WINEPREFIX=${quv_platforms}/wine|sh|${quv_toolchains}/wine-run.sh")
set_tests_properties(platforms.clang-cl_conformance PROPERTIES FIXTURES_REQUIRED quv_clang_cl)

# A microcontroller user's own toolchain file, nothing else set.
add_test(NAME platforms.generic_toolchain COMMAND sh ${quv_tests_dir}/platforms/toolchain.sh ${CMAKE_COMMAND}
                                                 ${PROJECT_SOURCE_DIR} ${quv_platforms}/generic cortex-m4f
                                                 platforms-cortex-m4f-toolchain platforms-cortex-m4f-commands)
# A WebAssembly user's own toolchain file, for WASI, which CMake does not
# know: the defaults, no warning, a libquv.a, and no ELF option.
add_test(NAME platforms.wasi_toolchain COMMAND sh ${quv_tests_dir}/platforms/toolchain.sh ${CMAKE_COMMAND}
                                              ${PROJECT_SOURCE_DIR} ${quv_platforms}/wasi wasm32-wasi platforms-wasi-toolchain
                                              platforms-wasi-commands)
# The repository as an Arduino library, with arduino-builder and
# arduino-mk, on the Uno and the Mega 2560, run under simavr.
quv_find_program(QUV_ARDUINO_BUILDER arduino-builder arduino-builder -DQUV_PLATFORMS=OFF)
quv_find_program(QUV_SIMAVR simavr simavr -DQUV_PLATFORMS=OFF)
find_file(QUV_ARDUINO_MK Arduino.mk PATHS /usr/share/arduino NO_DEFAULT_PATH)
find_file(QUV_ARDUINO_CORE platform.txt PATHS /usr/share/arduino/hardware/arduino/avr NO_DEFAULT_PATH)
if(NOT QUV_ARDUINO_MK)
  quv_missing(Arduino.mk arduino-mk -DQUV_PLATFORMS=OFF)
endif()
if(NOT QUV_ARDUINO_CORE)
  quv_missing(arduino-avr-core arduino-core-avr -DQUV_PLATFORMS=OFF)
endif()
add_test(NAME platforms.arduino COMMAND sh ${quv_tests_dir}/platforms/arduino.sh ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR}
                                        ${quv_platforms}/arduino)

# C++11, the standard the library asks for, with GCC and Clang.
find_program(QUV_PLATFORM_CLANGXX clang++)
add_test(NAME platforms.cxx11 COMMAND sh ${quv_tests_dir}/platforms/cxx11.sh ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR}
                                      ${quv_platforms}/cxx11 ${CMAKE_CXX_COMPILER} ${QUV_PLATFORM_CLANGXX})
list(APPEND quv_platform_tests platforms.generic_toolchain platforms.wasi_toolchain platforms.arduino platforms.cxx11)

set_tests_properties(${quv_platform_tests} PROPERTIES LABELS platforms)
