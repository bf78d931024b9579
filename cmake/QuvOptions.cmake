# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Every option and cache variable that a user of quv's build may set, in
# one place; docs/building.md has the same list as a table, with what each
# does.  The defaults that say "top level" are ON when quv is the
# top-level project and OFF when a parent takes it in (add_subdirectory,
# FetchContent): quv_top_level, which the root CMakeLists.txt computes
# before it includes this file.  Cache variables that are not for users
# (the paths of programs that checks find, and the like) stay where they
# are found.

# The library, its install and its packages.
option(QUV_INSTALL "Generate install rules for quv" ${quv_top_level})
option(QUV_BUILD_STATIC "Also build the static library beside the shared one" OFF)
option(QUV_MAN_GZIP "Compress the manual pages, as distributions ship them" OFF)
option(QUV_PACKAGE_DEBIAN "Lay the install out for the Debian packages (see packaging/QuvPackage.cmake)" OFF)
option(QUV_PACKAGE_RPM "Lay the install out for the RPMs (see packaging/QuvPackage.cmake)" OFF)
# Read only by a shared build with MinGW (src/CMakeLists.txt).
option(QUV_MSVC_IMPORT_LIBRARY "Make quv.lib, the import library for MSVC-ABI programs" ON)
option(QUV_BUILD_BENCHMARKS "Build the quv benchmarks" OFF)

# Sanitizers for quv's own targets: the library, the tests, the benchmark.
set(QUV_SANITIZE
    ""
    CACHE STRING "Comma-separated -fsanitize= list for quv's own targets (empty: none)")
option(QUV_SANITIZE_IMPLICIT_CONVERSION "Also sanitize implicit conversions in the library" OFF)

# The tests.  BUILD_TESTING, as in every CTest project, switches the
# tests as a whole, and is quv's to offer only when it is the top-level
# project; QUV_BUILD_TESTS is the finer switch, and the one a parent
# project that takes quv in with add_subdirectory sets to build quv's
# tests too.
if(quv_top_level)
  option(BUILD_TESTING "Build the tests" ON)
endif()
option(QUV_BUILD_TESTS "Build the quv tests (with BUILD_TESTING, when quv is the top-level project)"
       ${quv_top_level})

# Groups of checks beyond the default suite, each a label of tests, which
# CONTRIBUTING.md's label table describes (the one description of each);
# each needs tools of its own, which configure names, with their Debian
# packages, when they are missing.
option(QUV_CHECK_CODE_SHAPE "Check that each exported function compiles to a branch-free leaf" OFF)
option(QUV_LINT "Add the tests of the label lint (CONTRIBUTING.md's label table)" OFF)
option(QUV_DOCS "Add the tests of the label docs (CONTRIBUTING.md's label table); default: as QUV_LINT" ${QUV_LINT})
option(QUV_PLATFORMS "Add the tests of the label platforms (CONTRIBUTING.md's label table)" OFF)
option(QUV_MEMCHECK "Add the tests of the label memcheck (CONTRIBUTING.md's label table)" OFF)
option(QUV_CALLERS "Add the tests of the label callers (CONTRIBUTING.md's label table)" OFF)
option(QUV_PROOF "Add CBMC's proof of the library's source, a test of the label proof (CONTRIBUTING.md's label table)" OFF)
option(QUV_PROOF_MACHINE_CODE "Add z3's proof of the built library's machine code, a test of the label proof (CONTRIBUTING.md's label table)" OFF)
set(QUV_ABI_BASELINE
    ""
    CACHE STRING "libabigail baseline the shared library is held to (a file; auto: abi/lp64.abi or abi/ilp32.abi, by the data model; empty: not checked)")

# How the tests run and what they expect of the target.
set(QUV_SWEEP
    "full"
    CACHE STRING "How much of the 2^32 differences the sweep covers: full or dense")
set_property(CACHE QUV_SWEEP PROPERTY STRINGS full dense)
set(QUV_SWEEP_THREADS
    ""
    CACHE STRING "Threads for the sweep (empty: one per hardware thread)")
set(QUV_EXPECT_ELF
    ""
    CACHE STRING "ELF class;data;machine[;flags] that readelf -h must show for the library (empty: derive class and data)")
set(QUV_GTEST_SOURCE_DIR
    "/usr/src/googletest"
    CACHE PATH "GoogleTest sources, used when no installed GoogleTest fits the target")
# Windows: the MSVC-ABI caller of quv.lib (tests/install/install.cmake).
option(QUV_MSVC_CALLER "Test quv.lib with a program built by clang-cl and lld-link" ON)
# No operating system: the conformance program (tests/embedded/embedded.cmake).
set(QUV_CONFORMANCE_MAIN
    stdio
    CACHE STRING "The conformance program's entry point: stdio (semihosting) or avr (USART0)")
option(QUV_CONFORMANCE_EXIT_STATUS "The emulator hands on the program's exit status" ON)
