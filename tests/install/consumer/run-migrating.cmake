# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: docs/migrating.md's lines for a client that swaps its
# own macros for quv, against this build as the fixture quv_prefix
# installed it in QUV_PREFIX:
#   1. a CMake project that takes quv by the page's pkg-config lines
#      (migrating-pkg-check-modules), found through CMAKE_PREFIX_PATH, and
#      builds with them the README's C program (readme-use-c), which must
#      print "newer", and the page's half-way test
#      (migrating-halfway-test), through a header seq.h of the page's
#      lines, one for each set of macros:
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
#   2. the page's git grep (migrating-find-negations) in a git project
#      whose negations are known: it must list those lines and no other;
#      so must its listing of sites for the signed difference
#      (migrating-list-sites-signed) in a project of those macros;
#   3. the clients of real stacks' shapes (tests/install/clients/swap.sh).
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
page_block(find_negations ${page} migrating-find-negations)
page_block(list_signed ${page} migrating-list-sites-signed)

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
    elseif(NOT line STREQUAL "half-way: every macro answers as it should")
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

# grep_finds(RESULT DIR BLOCK): the page's git grep BLOCK, run in DIR
# (a client of seq.h and client.c, made a git repository here): the
# FILE:LINE of each line that it lists, in RESULT.  The grep's own status
# decides: one that fails fails the test.
function(grep_finds result dir block)
  file(WRITE ${dir}/grep.sh "${block}")
  quv_run(git -C ${dir} init -q)
  quv_run(git -C ${dir} add seq.h client.c)
  execute_process(
    COMMAND sh -e grep.sh
    WORKING_DIRECTORY ${dir}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out)
  message("${block}${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the page's git grep failed (${rc}) in ${dir}")
  endif()
  output_lines(lines "${out}")
  set(found "")
  foreach(line ${lines})
    string(REGEX MATCH "^[^:]+:[0-9]+" where "${line}")
    list(APPEND found "${where}")
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# The git grep, in a project that defines LEQ and GEQ through negations
# (seq.h, lines 3 and 4) and has negations at call sites, and a call that
# is none.
set(client ${WORK_DIR}/client)
file(WRITE ${client}/seq.h "${through_lt}")
file(
  WRITE ${client}/client.c
  "#include \"seq.h\"\n"
  "int later(uint32_t a, uint32_t b) { return GT(a, b); }\n"
  "int not_before(uint32_t a, uint32_t b) { return !LT(a, b); }\n"
  "int outside(uint32_t x, uint32_t lo, uint32_t hi) { return ! BETWEEN(x, lo, hi); }\n"
  "int not_after(uint32_t a, uint32_t b) { return !(GT(a, b)); }\n")
grep_finds(found ${client} "${find_negations}")
set(want client.c:3 client.c:4 client.c:5 seq.h:3 seq.h:4)
if(NOT found STREQUAL want)
  message(FATAL_ERROR "the page's git grep found '${found}', not '${want}'")
endif()
message(STATUS "the page's git grep lists the negations alone")

# The page's listing of sites for the signed difference, bare names put
# in (MY_SEQ_ taken away), in a project of the signed difference's macros
# and the range macro: the lines that use LT, LEQ or BETWEEN (client.c,
# lines 2, 4, 6 and 7, GNU style there) and the definitions of those three
# in seq.h, and no other.
set(signed_client ${WORK_DIR}/signed-client)
file(WRITE ${signed_client}/seq.h "${signed}\n${range}")
file(
  WRITE ${signed_client}/client.c
  "#include \"seq.h\"\n"
  "int earlier(uint32_t a, uint32_t b) { return LT(a, b); }\n"
  "int later(uint32_t a, uint32_t b) { return GT(a, b); }\n"
  "int side(uint32_t a, uint32_t b) { return LEQ(a, b) ? 1 : 2; }\n"
  "int not_earlier(uint32_t a, uint32_t b) { return GEQ(a, b); }\n"
  "int inside(uint32_t x, uint32_t lo, uint32_t hi) { return BETWEEN(x, lo, hi); }\n"
  "int order(uint32_t a, uint32_t b) { if (GT(a, b)) return 1; else return LT (b, a); }\n")
string(REPLACE "MY_SEQ_" "" list_signed "${list_signed}")
grep_finds(found ${signed_client} "${list_signed}")
set(want client.c:2 client.c:4 client.c:6 client.c:7)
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
if(NOT count EQUAL 7 OR NOT found STREQUAL want)
  message(FATAL_ERROR "the page's listing of sites for the signed difference found '${found}', not '${want}'")
endif()
message(STATUS "the page's listing of sites for the signed difference lists LT's, LEQ's and BETWEEN's lines alone")

# The clients of real stacks' shapes, swapped by the page's lines.
quv_run(sh ${QUV_SOURCE_DIR}/tests/install/clients/swap.sh ${QUV_SOURCE_DIR} ${WORK_DIR}/clients
        ${QUV_PREFIX}/${QUV_INSTALL_LIBDIR}/pkgconfig ${QUV_CXX_COMPILER})