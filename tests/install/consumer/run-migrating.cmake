# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: docs/migrating.md's lines for a client that swaps its
# own macros for quv, against this build as the fixture quv_prefix
# installed it in QUV_PREFIX:
#   1. a CMake project that takes quv by the page's pkg-config lines
#      (migrating-pkg-check-modules), found through CMAKE_PREFIX_PATH, and
#      builds with them the README's C program (readme-use-c), which must
#      print "newer", and the page's half-way test
#      (migrating-halfway-test), with the page's names and answers
#      (migrating-halfway-names) bare, through a header seq.h of the
#      page's lines, one for each set of macros:
#        quv         the include, the macros over quv, the range macro
#        through-lt  the macros through LT, the range macro
#        lt-alone    the include, the macros through LT with the LT line
#                    alone replaced by quv_serial_lt, the range macro
#        signed      the signed difference's four lines as LT, GT, LEQ
#                    and GEQ, the range macro
#      The test is C90 (-pedantic-errors), a function, with the page's
#      main beside it (migrating-halfway-main); it passes with quv's
#      macros; with the others it must fail on the calls, and only those,
#      that the page says answer otherwise half-way, for each of the pairs
#      (both orders of two).  A library of the quv header's macros that
#      never calls quv takes it by the plain signature
#      (migrating-cmake-plain), which gives it the include directory;
#   2. the page's searches, each after its names block (migrating-names)
#      in a git project whose lines are known: it must list those lines
#      and no other, and say so where it lists none: the negations
#      (migrating-find-negations), the uses with the line after them
#      (migrating-list-sites), mocks, wraps and comparators handed on
#      (migrating-find-mocks), and formulas written out in place
#      (migrating-find-formulas), each beside lines that look like them;
#   3. the page's CMP0069 lines (migrating-cmp0069) in a script that asks
#      for CMake 3.5;
#   4. the clients of real stacks' shapes (tests/install/clients/swap.sh).
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvWarnings.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(project ${WORK_DIR}/project)
file(MAKE_DIRECTORY ${project})

# page_block(<var> <page> <name>): the page's block of that name.
function(page_block var page name)
  set(file ${WORK_DIR}/blocks/${name})
  file(MAKE_DIRECTORY ${WORK_DIR}/blocks)
  quv_run(sh ${QUV_SOURCE_DIR}/tests/blocks.sh extract ${QUV_SOURCE_DIR} ${page} ${name} ${file})
  file(READ ${file} text)
  set(${var}
      "${text}"
      PARENT_SCOPE)
endfunction()
set(page docs/migrating.md)
page_block(include ${page} migrating-include)
page_block(macros_quv ${page} migrating-macros-quv)
page_block(through_lt ${page} migrating-macros-through-lt)
page_block(signed_difference ${page} migrating-signed-difference)
page_block(range ${page} migrating-range)
page_block(pkg_check_modules ${page} migrating-pkg-check-modules)
page_block(halfway ${page} migrating-halfway-test)
page_block(halfway_main ${page} migrating-halfway-main)
page_block(cmake_plain ${page} migrating-cmake-plain)
page_block(app README.md readme-use-c)
page_block(halfway_names ${page} migrating-halfway-names)
page_block(names_page ${page} migrating-names)
page_block(find_negations ${page} migrating-find-negations)
page_block(list_sites ${page} migrating-list-sites)
page_block(all_names ${page} migrating-all-names)
page_block(find_mocks ${page} migrating-find-mocks)
page_block(find_formulas ${page} migrating-find-formulas)
page_block(find_signed_differences ${page} migrating-find-signed-differences)
page_block(cmp0069 ${page} migrating-cmp0069)

# The LT line alone replaced: the first line of the macros through LT.
string(REGEX REPLACE "^#define LT\\(a, b\\)[^\n]*" "#define LT(a, b)  quv_serial_lt(a, b)" lt_alone "${through_lt}")
if(lt_alone STREQUAL through_lt)
  message(FATAL_ERROR "the macros through LT (migrating-macros-through-lt) do not start with LT's line")
endif()
# The signed difference's four lines, each the macro of the page's table.
string(REGEX MATCHALL "[^\n]+" formulas "${signed_difference}")
set(signed "#include <stdint.h>\n\n")
set(names LT GT LEQ GEQ)
foreach(macro formula IN ZIP_LISTS names formulas)
  string(APPEND signed "#define ${macro}(a, b) (${formula})\n")
endforeach()
file(WRITE ${project}/signed/seq.h "${signed}\n${range}")
file(WRITE ${project}/quv/seq.h "${include}\n${macros_quv}\n${range}")
file(WRITE ${project}/through-lt/seq.h "#include <stdint.h>\n\n${through_lt}\n${range}")
file(WRITE ${project}/lt-alone/seq.h "${include}\n${lt_alone}\n${range}")
file(WRITE ${project}/app.c "${app}")
file(WRITE ${project}/halfway.c "${halfway}")
# The names and their answers, bare (MY_SEQ_ taken away).
string(REPLACE "MY_SEQ_" "" halfway_names "${halfway_names}")
file(WRITE ${project}/halfway.h "${halfway_names}")
file(WRITE ${project}/halfway_main.c "${halfway_main}")
file(WRITE ${project}/apps.c "#include \"seq.h\"\n\nint apps_width(void)\n{\n\treturn (int)sizeof(uint32_t);\n}\n")
# The README's app project (tests/docs/app-project.cmake), then the page's
# lines.
file(READ ${QUV_SOURCE_DIR}/tests/docs/app-project.cmake app_project)
file(
  WRITE ${project}/CMakeLists.txt
  "${app_project}${pkg_check_modules}\n"
  "foreach(macros quv through-lt lt-alone signed)\n"
  "  add_executable(halfway-\${macros} halfway.c halfway_main.c)\n"
  "  set_target_properties(halfway-\${macros} PROPERTIES C_STANDARD 90 C_EXTENSIONS OFF)\n"
  "  target_compile_options(halfway-\${macros} PRIVATE -pedantic-errors)\n"
  "  target_include_directories(halfway-\${macros} PRIVATE \${CMAKE_CURRENT_SOURCE_DIR}/\${macros})\n"
  "  target_link_libraries(halfway-\${macros} PRIVATE PkgConfig::QUV)\n"
  "endforeach()\n"
  "add_library(apps STATIC apps.c)\n"
  "target_include_directories(apps PRIVATE \${CMAKE_CURRENT_SOURCE_DIR}/quv)\n"
  "target_link_libraries(apps m)\n"
  "${cmake_plain}\n")
message("${project}/CMakeLists.txt:\n${pkg_check_modules}")

# The page's way to point pkg-config at the prefix, CMAKE_PREFIX_PATH,
# finds lib/pkgconfig (and lib/<architecture>/pkgconfig); a library
# directory that CMake does not search there (lib64 on Debian) is named
# by PKG_CONFIG_PATH, the page's other way.
unset(ENV{PKG_CONFIG_PATH})
unset(ENV{PKG_CONFIG_LIBDIR})
if(QUV_INSTALL_LIBDIR MATCHES "^lib(/[^/]+-linux-[^/]+)?$")
  set(where -DCMAKE_PREFIX_PATH=${QUV_PREFIX})
else()
  set(where "")
  set(ENV{PKG_CONFIG_PATH} ${QUV_PREFIX}/${QUV_INSTALL_LIBDIR}/pkgconfig)
endif()
list(JOIN QUV_WARNINGS " " warnings)
string(APPEND QUV_C_FLAGS " ${warnings} -Werror")
set(build ${WORK_DIR}/build)
quv_configure(${project} ${build} -DCMAKE_C_STANDARD=99 ${where})
quv_build(${build})

# run(<program> <output var> <status var>)
function(run name output status)
  quv_built(program ${build} ${name})
  execute_process(
    COMMAND ${program}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  message("${name} (exit status ${rc}):\n${out}")
  set(${output}
      "${out}"
      PARENT_SCOPE)
  set(${status}
      "${rc}"
      PARENT_SCOPE)
endfunction()

# output_lines(<var> <text>): the lines of a program's output, as a list
# (a ';' in them, CMake's list separator, becomes ',').
function(output_lines var text)
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "[^\n]+" lines "${text}")
  set(${var}
      "${lines}"
      PARENT_SCOPE)
endfunction()

run(app out rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "newer\n")
  message(FATAL_ERROR "the README's C program, linked by the page's pkg-config lines, did not print 'newer'")
endif()

# The macros, each set, and the calls of the half-way test that must
# fail with it, once for each of its four pairs.
set(fails_quv "")
set(fails_through-lt GT LT)
set(fails_lt-alone BETWEEN GEQ LEQ)
set(fails_signed BETWEEN LEQ LT)
foreach(macros quv through-lt lt-alone signed)
  run(halfway-${macros} out rc)
  set(want "")
  foreach(call ${fails_${macros}})
    list(APPEND want ${call} ${call} ${call} ${call})
  endforeach()
  output_lines(lines "${out}")
  set(got "")
  foreach(line ${lines})
    if(line MATCHES "^([A-Z]+)\\(.* with a = 0x[0-9a-f]+, b = 0x[0-9a-f]+: [01], not [01]$")
      list(APPEND got ${CMAKE_MATCH_1})
    elseif(NOT line STREQUAL "half-way: every name answers as it should")
      message(FATAL_ERROR "halfway-${macros}: a line that the half-way test does not print: ${line}")
    endif()
  endforeach()
  list(SORT got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "halfway-${macros}: the half-way test failed on '${got}', not on '${want}'")
  endif()
  if(want AND rc EQUAL 0)
    message(FATAL_ERROR "halfway-${macros}: the half-way test failed, yet exited 0")
  elseif(NOT want AND NOT rc EQUAL 0)
    message(FATAL_ERROR "halfway-${macros}: the half-way test exited ${rc}")
  endif()
endforeach()
message(STATUS "the half-way test passes with quv's macros, and fails where the page says with the others")

# grep_finds(RESULT DIR NAMES SAME BLOCK): the page's search BLOCK, after
# its names block, in DIR (a client of seq.h and client.c, made a git
# repository here, with a ./probe that prints the probe's lines for the
# names NAMES, whose answers change, and SAME, which answer as quv does,
# and BETWEEN added to them as the page says of a range macro): the FILE:LINE
# of each line that it lists, in RESULT, and its output in RESULT_out.
# The search's own status decides: one that fails fails the test; one
# that lists nothing must say so.
function(grep_finds result dir names same block)
  set(lines "")
  foreach(name ${names})
    string(APPEND lines "${name}: earlier, 1 half-way: quv_serial_lt(a, b) on every other pair; "
                        "the old answer half-way: !quv_serial_ge(a, b)\n")
  endforeach()
  foreach(name ${same})
    string(APPEND lines "${name}: later or equal, 0 half-way, quv's answer: quv_serial_ge(a, b) on every pair\n")
  endforeach()
  file(WRITE ${dir}/probe.out "${lines}")
  file(WRITE ${dir}/probe "#!/bin/sh\ncat probe.out\n")
  file(CHMOD ${dir}/probe PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(WRITE ${dir}/grep.sh "${names_block}\nnames=\"\$names|BETWEEN\"\n${block}")
  if(NOT EXISTS ${dir}/.git)
    quv_run(git -C ${dir} init -q)
  endif()
  quv_run(git -C ${dir} add seq.h client.c)
  execute_process(
    COMMAND sh -e grep.sh
    WORKING_DIRECTORY ${dir}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out)
  message("${block}\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the page's search failed (${rc}) in ${dir}")
  endif()
  output_lines(lines "${out}")
  set(found "")
  foreach(line ${lines})
    if(line MATCHES "^([A-Za-z0-9_./]+:[0-9]+):")
      list(APPEND found "${CMAKE_MATCH_1}")
    elseif(NOT line MATCHES "^[A-Za-z0-9_./]+-[0-9]+-" AND NOT line STREQUAL "--" AND NOT line STREQUAL "none found")
      message(FATAL_ERROR "the page's search printed a line that is none of its: ${line}")
    endif()
  endforeach()
  if(NOT found AND NOT out STREQUAL "none found\n")
    message(FATAL_ERROR "the page's search listed nothing, and did not say so")
  endif()
  set(${result}
      "${found}"
      PARENT_SCOPE)
  set(${result}_out
      "${out}"
      PARENT_SCOPE)
endfunction()
set(names_block "${names_page}")

# The negation search, in a project that defines LEQ and GEQ through
# negations (seq.h, lines 3 and 4) and has negations at call sites, a `!`
# GNU style, results compared with 0, FALSE or TRUE, and calls that are
# none.
set(client ${WORK_DIR}/client)
file(WRITE ${client}/seq.h "${through_lt}")
file(
  WRITE ${client}/client.c
  "#include \"seq.h\"\n"
  "int later(uint32_t a, uint32_t b) { return GT(a, b); }\n"
  "int not_before(uint32_t a, uint32_t b) { return !LT(a, b); }\n"
  "int outside(uint32_t x, uint32_t lo, uint32_t hi) { return ! BETWEEN(x, lo, hi); }\n"
  "int not_after(uint32_t a, uint32_t b) { return !(GT(a, b)); }\n"
  "int zero(uint32_t a, uint32_t b) { return LT(a, b) == 0; }\n"
  "int false(uint32_t a, uint32_t b) { return GT (a, b) == OS_FALSE; }\n"
  "int not_true(uint32_t a, uint32_t b) { return LT(a, b) != TRUE; }\n"
  "int one(uint32_t a, uint32_t b) { return LT(a, b) == 1 || GT(a, b) != 0 || LT(a, b) != FALSE; }\n"
  "int offset(uint32_t a, uint32_t b) { return LT(a, b) == 0x10; }\n")
grep_finds(found ${client} "LT;GT" "LEQ;GEQ" "${find_negations}")
set(want client.c:3 client.c:4 client.c:5 client.c:6 client.c:7 client.c:8 seq.h:3 seq.h:4)
if(NOT found STREQUAL want)
  message(FATAL_ERROR "the page's negation search found '${found}', not '${want}'")
endif()
# In a project with no negation, it says so.
set(plain ${WORK_DIR}/plain)
file(WRITE ${plain}/seq.h "${macros_quv}")
file(WRITE ${plain}/client.c "#include \"seq.h\"\nint later(uint32_t a, uint32_t b) { return GT(a, b); }\n")
grep_finds(found ${plain} "LT;GT" "LEQ;GEQ" "${find_negations}")
if(found OR NOT found_out STREQUAL "none found\n")
  message(FATAL_ERROR "the page's negation search, where there is none, printed '${found_out}'")
endif()
# A grep that fails, here on a name that makes a bad pattern, fails the
# search, and does not read as none found.
file(WRITE ${plain}/probe.out "bad(: earlier, 1 half-way: quv_serial_lt(a, b) on every other pair\n")
execute_process(
  COMMAND sh -e grep.sh
  WORKING_DIRECTORY ${plain}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(rc EQUAL 0 OR out MATCHES "none found")
  message(FATAL_ERROR "the page's negation search, whose grep failed, exited ${rc} and printed '${out}'")
endif()
message(STATUS "the page's negation search lists the negations alone, and says so where there is none")
message(STATUS "the page's negation search fails where its grep fails")

# The listing of sites, in a project of the signed difference's macros
# and the range macro: every line that uses a name whose answer changes
# (LT, LEQ, and BETWEEN through LEQ), and their definitions in seq.h,
# with the line after each, where a call's operator may sit; GT and GEQ,
# which answer as quv does, alone on a line, are not listed.
set(signed_client ${WORK_DIR}/signed-client)
file(WRITE ${signed_client}/seq.h "${signed}\n${range}")
file(
  WRITE ${signed_client}/client.c
  "#include \"seq.h\"\n"
  "int earlier(uint32_t a, uint32_t b) { return LT(a, b); }\n"
  "int side(uint32_t a, uint32_t b) { return LEQ(a, b) ? 1 : 2; }\n"
  "int inside(uint32_t x, uint32_t lo, uint32_t hi) { return BETWEEN(x, lo, hi); }\n"
  "int order(uint32_t a, uint32_t b) { if (GT(a, b)) return 1; else return LT (b, a); }\n"
  "int width(void) { return (int)sizeof(uint32_t); }\n"
  "int split(uint32_t a, uint32_t b) { return LEQ(a, b)\n"
  "\t== 0; }\n"
  "int ltr(uint32_t LTx) { return (int)LTx; }\n"
  "int later(uint32_t a, uint32_t b) { return GT(a, b) || GEQ(a, b); }\n")
grep_finds(found ${signed_client} "LT;LEQ" "GT;GEQ" "${list_sites}")
set(want client.c:2 client.c:3 client.c:4 client.c:5 client.c:7)
file(READ ${signed_client}/seq.h text)
string(REPLACE "\n" ";" text "${text}")
set(n 0)
foreach(line IN LISTS text)
  math(EXPR n "${n} + 1")
  if(line MATCHES "^#define (LT|LEQ|BETWEEN)\\(")
    list(APPEND want seq.h:${n})
  endif()
endforeach()
list(LENGTH want count)
if(NOT count EQUAL 8 OR NOT found STREQUAL want)
  message(FATAL_ERROR "the page's listing of sites found '${found}', not '${want}'")
endif()
if(NOT found_out MATCHES "\nclient\\.c-8-\t== 0; }\n")
  message(FATAL_ERROR "the page's listing of sites does not show the line after LEQ's call")
endif()
message(STATUS "the page's listing of sites lists each use and definition of the names, with the line after")
# The listing by every probed name, for the refusals that are an option:
# in the same project, each use of LT, LEQ, GT and GEQ, those that answer
# as quv does too, and each definition in seq.h that names one.
grep_finds(found ${signed_client} "LT;LEQ" "GT;GEQ" "${all_names}")
set(want client.c:2 client.c:3 client.c:5 client.c:7 client.c:10)
set(n 0)
foreach(line IN LISTS text)
  math(EXPR n "${n} + 1")
  if(line MATCHES "^#define (LT|GT|LEQ|GEQ|BETWEEN)\\(")
    list(APPEND want seq.h:${n})
  endif()
endforeach()
if(NOT found STREQUAL want)
  message(FATAL_ERROR "the page's listing by every probed name found '${found}', not '${want}'")
endif()
message(STATUS "the page's listing by every probed name lists the uses of those that answer as quv does too")

# The mocks search, in a project whose names are seq_lt and seq_cmp: a
# generated mock's expectation, a linker wrap and its real function, a
# comparator handed on or assigned to a pointer; calls are none of them.
set(mocks ${WORK_DIR}/mocks)
file(WRITE ${mocks}/seq.h "int seq_lt(unsigned a, unsigned b);\nint seq_cmp(unsigned a, unsigned b);\n")
file(
  WRITE ${mocks}/client.c
  "#include \"seq.h\"\n"
  "void test_old(void) { seq_lt_ExpectAndReturn(0, 0x80000000u, 1); }\n"
  "int __wrap_seq_lt(unsigned a, unsigned b) { return __real_seq_lt(a, b); }\n"
  "void set(struct pool *pool) { pool->compare = seq_cmp; }\n"
  "void sort(unsigned *v, int n) { sort_by(v, n, seq_cmp); }\n"
  "static int (*cmp)(unsigned, unsigned) = &seq_cmp;\n"
  "int later(unsigned a, unsigned b) { return seq_cmp(a, b) > 0 && !seq_lt(a, b); }\n"
  "int seq_lt_count, seq_cmpx;\n"
  "wrap: LDFLAGS += -Wl,--wrap=seq_lt\n")
grep_finds(found ${mocks} "seq_lt;seq_cmp" "" "${find_mocks}")
set(want client.c:2 client.c:3 client.c:4 client.c:5 client.c:6 client.c:9)
if(NOT found STREQUAL want)
  message(FATAL_ERROR "the page's mocks search found '${found}', not '${want}'")
endif()
message(STATUS "the page's mocks search lists mocks, wraps and comparators handed on alone")

# The search for formulas written out: each form the page names, a
# boolean function's, a stored difference's cast; and lines that look
# like them but compare no difference.
set(formulas ${WORK_DIR}/formulas)
file(WRITE ${formulas}/seq.h "${signed}")
file(
  WRITE ${formulas}/client.c
  "#include \"seq.h\"\n"
  "int a1(uint32_t a, uint32_t b) { return (int32_t)(a - b) < 0; }\n"
  "int a2(uint32_t a, uint32_t b) { int32_t sum = (int32_t)(a - b); return ((int32_t) sum) > 0; }\n"
  "int a3(uint32_t a, uint32_t b) { return ((b - (a + 1U)) & 0x80000000U) == 0U; }\n"
  "int a4(uint32_t a, uint32_t b) { return (a < b && b - a < 0x80000000u) || (a > b && a - b > 0x80000000u); }\n"
  "int a5(uint32_t a, uint32_t b) { return (int)(a - b) >= 0; }\n"
  "int a6(uint32_t a, uint32_t b) { return a - b <= 0x7FFFFFFFu; }\n"
  "int n1(uint32_t flags) { return (flags & 0x80000000u) != 0; }\n"
  "int n2(uint32_t a, uint32_t b) { return (uint32_t)(a - b) < 5u; }\n"
  "int n3(int32_t len) { return len > 0; }\n"
  "int n4(uint32_t a, uint32_t b) { return a - b < 100; }\n"
  "int n5(uint32_t a) { return a < 0x80000000u; }\n"
  "int a7(uint32_t a, uint32_t b) { int32_t d = (int32_t)(a - b);\n"
  "\treturn d < 0; }\n")
grep_finds(found ${formulas} "" "" "${find_formulas}")
set(want client.c:2 client.c:3 client.c:4 client.c:5 client.c:6 client.c:7)
foreach(n RANGE 3 6)
  list(APPEND want seq.h:${n})
endforeach()
if(NOT found STREQUAL want)
  message(FATAL_ERROR "the page's search for formulas found '${found}', not '${want}'")
endif()
message(STATUS "the page's search for formulas lists the written-out forms alone")
# The listing of differences cast to a signed 32-bit type, wherever they
# are: the stored one (line 13) too, and the macros; not (int) nor
# (uint32_t).
grep_finds(found ${formulas} "" "" "${find_signed_differences}")
set(want client.c:2 client.c:3 client.c:13)
foreach(n RANGE 3 6)
  list(APPEND want seq.h:${n})
endforeach()
if(NOT found STREQUAL want)
  message(FATAL_ERROR "the page's listing of signed differences found '${found}', not '${want}'")
endif()
message(STATUS "the page's listing of signed differences lists the one stored first too")

# CMP0069 set for a project that asks for CMake before 3.9.
file(WRITE ${WORK_DIR}/cmp0069.cmake "cmake_minimum_required(VERSION 3.5)\n${cmp0069}\n"
                                     "cmake_policy(GET CMP0069 policy)\n"
                                     "if(NOT policy STREQUAL NEW)\n  message(FATAL_ERROR \"CMP0069 is '\${policy}'\")\nendif()\n")
quv_run(${CMAKE_COMMAND} -P ${WORK_DIR}/cmp0069.cmake)
message(STATUS "the page's CMP0069 lines set it in a project of CMake 3.5")

# The clients of real stacks' shapes, swapped by the page's lines.
quv_run(sh ${QUV_SOURCE_DIR}/tests/install/clients/swap.sh ${QUV_SOURCE_DIR} ${WORK_DIR}/clients
        ${QUV_PREFIX}/${QUV_INSTALL_LIBDIR}/pkgconfig ${QUV_CXX_COMPILER})