# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: a static quv built with interprocedural optimisation
# (-DBUILD_SHARED_LIBS=OFF -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON), as a
# user or a distribution that builds with LTO configures it, installed
# into a prefix of its own; then a C program linked with that libquv.a by
# each of the C compilers below, with and without LTO at the link, and
# run.  Without machine code in the archive beside GCC's bytecode, clang
# and gcc -fno-use-linker-plugin find none of the six.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR, CLANG (clang's path).
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
quv_configure(${QUV_SOURCE_DIR} ${WORK_DIR}/build -DBUILD_SHARED_LIBS=OFF -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
              -DBUILD_TESTING=OFF)
quv_build(${WORK_DIR}/build)
quv_install(${WORK_DIR}/build ${prefix})
file(GLOB_RECURSE archive ${prefix}/*/libquv.a)
if(NOT archive)
  message(FATAL_ERROR "the static IPO build installed no libquv.a in ${prefix}")
endif()

# The program: the edge cases that tell quv's six from a missing or
# wrong link, across the wrap and half-way.
file(
  WRITE ${WORK_DIR}/lto.c
  "#include <quv/serial.h>\n#include <stdio.h>\n\n"
  "int main(void)\n{\n"
  "\tif (quv_serial_lt(0xFFFFFFFFu, 0) && quv_serial_gt(0, 0xFFFFFFFFu) && !quv_serial_lt(0, 0x80000000u) &&\n"
  "\t    !quv_serial_gt(0, 0x80000000u) && quv_serial_le(5, 5) && !quv_serial_ge(0x80000000u, 0) &&\n"
  "\t    quv_serial_eq(7, 7) && quv_serial_ne(0, 0x80000000u)) {\n"
  "\t\tputs(\"linked\");\n\t\treturn 0;\n\t}\n\treturn 1;\n}\n")
set(links "gcc|${QUV_C_COMPILER} -fno-use-linker-plugin" "gcc-lto|${QUV_C_COMPILER} -flto" "clang|${CLANG}"
          "clang-lto|${CLANG} -flto")
foreach(link ${links})
  string(REPLACE "|" ";" link "${link}")
  list(GET link 0 name)
  list(GET link 1 compiler)
  separate_arguments(compiler UNIX_COMMAND "${compiler}")
  set(program ${WORK_DIR}/lto-${name})
  quv_run(${compiler} -I${prefix}/${QUV_INSTALL_INCLUDEDIR} ${WORK_DIR}/lto.c ${archive} -o ${program})
  execute_process(
    COMMAND ${program}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "linked\n")
    message(FATAL_ERROR "${name}: the program linked with the IPO libquv.a exited ${rc}: ${out}")
  endif()
  message(STATUS "${name}: ${compiler}: linked and ran")
endforeach()
