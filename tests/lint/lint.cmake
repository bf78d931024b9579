# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Formatting and static analysis, run as tests so that one ctest run
# covers them.  Each tool is needed once QUV_LINT is on.

quv_find_program(QUV_CLANG_FORMAT clang-format clang-format -DQUV_LINT=OFF)
quv_find_program(QUV_CLANG_TIDY clang-tidy clang-tidy -DQUV_LINT=OFF)
quv_find_program(QUV_CPPCHECK cppcheck cppcheck -DQUV_LINT=OFF)
# In a git checkout, the licence and file-name checks read what git
# tracks: without git they could only skip, so its absence stops here.
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
  quv_find_program(QUV_GIT git git -DQUV_LINT=OFF)
endif()

file(
  GLOB_RECURSE quv_sources CONFIGURE_DEPENDS
  LIST_DIRECTORIES false
  ${PROJECT_SOURCE_DIR}/include/*.h ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.c
  ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.cpp
  ${PROJECT_SOURCE_DIR}/bench/*.c ${PROJECT_SOURCE_DIR}/bench/*.h ${PROJECT_SOURCE_DIR}/examples/*.c
  ${PROJECT_SOURCE_DIR}/examples/*.cpp)

add_test(NAME lint.clang_format COMMAND ${QUV_CLANG_FORMAT} --dry-run --Werror ${quv_sources})
# Arduino sketches are C++ under a name that clang-format does not know:
# each is read as the C++ file beside it, <sketch>.cpp, so that
# clang-format finds the tree's .clang-format from the sketch's own
# folder, wherever ctest runs (a name without a folder would be looked
# up from ctest's working folder, the build tree, which may lie outside
# the source tree).
file(GLOB_RECURSE quv_sketches CONFIGURE_DEPENDS LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/examples/*.ino
     ${PROJECT_SOURCE_DIR}/tests/*.ino)
add_test(NAME lint.clang_format_sketches
         COMMAND sh -c "format=$1; shift; for f; do \"$format\" --assume-filename=\"$f.cpp\" <\"$f\" | diff -u \"$f\" - || exit 1; done" sh
                 ${QUV_CLANG_FORMAT} ${quv_sketches})

# The library and its header, with the flags they are built with.
if(NOT CMAKE_EXPORT_COMPILE_COMMANDS)
  message(FATAL_ERROR "QUV_LINT needs CMAKE_EXPORT_COMPILE_COMMANDS=ON for clang-tidy")
endif()
add_test(NAME lint.clang_tidy COMMAND ${QUV_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet --warnings-as-errors=*
                                      ${PROJECT_SOURCE_DIR}/src/serial.cpp)
# .clang-tidy names its checks one by one, and this clang-tidy knows each:
# every version that passes this gives the one verdict.
add_test(NAME lint.clang_tidy_checks COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tidy-checks.sh ${QUV_CLANG_TIDY}
                                             ${PROJECT_SOURCE_DIR})

add_test(
  NAME lint.cppcheck
  COMMAND
    ${QUV_CPPCHECK} --std=c++17 --language=c++ --enable=warning,style,performance,portability --inline-suppr
    --error-exitcode=1 --quiet --suppress=missingIncludeSystem -I ${PROJECT_SOURCE_DIR}/include
    ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)

set_tests_properties(lint.clang_format lint.clang_format_sketches lint.clang_tidy lint.clang_tidy_checks lint.cppcheck
                     PROPERTIES LABELS lint)

# The manual pages: mandoc finds nothing to say about them, and they say
# what the header says.
quv_find_program(QUV_MANDOC mandoc mandoc -DQUV_LINT=OFF)
add_test(NAME lint.man COMMAND ${QUV_MANDOC} -T lint -W all ${PROJECT_BINARY_DIR}/man/man3/quv_serial_lt.3)
add_test(NAME lint.man_pages COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/man.sh ${PROJECT_SOURCE_DIR}/include/quv/serial.h
                                     ${PROJECT_BINARY_DIR}/man/man3)
set_tests_properties(lint.man lint.man_pages PROPERTIES LABELS lint ENVIRONMENT MANDOC=${QUV_MANDOC})
# And man shows them in a terminal of 80 columns without a complaint
# (groff warns of a table wider than the line).
quv_find_program(QUV_MAN man man-db -DQUV_LINT=OFF)
add_test(NAME lint.man_width COMMAND sh -c "MANWIDTH=80 \"$1\" -l \"$2\" 2>&1 >/dev/null | grep . && exit 1; exit 0" sh
                                     ${QUV_MAN} ${PROJECT_BINARY_DIR}/man/man3/quv_serial_lt.3)
set_tests_properties(lint.man_width PROPERTIES LABELS lint)

# Every tracked file says its licence and copyright (REUSE).
quv_find_program(QUV_REUSE reuse reuse -DQUV_LINT=OFF)
add_test(NAME lint.reuse COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/reuse.sh ${QUV_REUSE} ${PROJECT_SOURCE_DIR})
set_tests_properties(lint.reuse PROPERTIES LABELS lint SKIP_RETURN_CODE 77)

# The version names one tree: no changes under "Unreleased" while
# version.h carries the newest release's number, the Arduino and
# PlatformIO manifests carry that number, and the pages' fields that name
# this tree (file and package names, minimum versions) carry it too.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
  quv_missing(python3 python3 -DQUV_LINT=OFF)
endif()
add_test(NAME lint.version COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/version.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(lint.version PROPERTIES LABELS lint ENVIRONMENT PYTHON=${Python3_EXECUTABLE})

# The pages name only what the tree has (tests/lint/pages.py): every QUV_
# name a page gives, docs/building.md's options table as
# cmake/QuvOptions.cmake declares them, and a ctest line that fails on
# finding no test.
foreach(check names options ctest)
  add_test(NAME lint.pages_${check} COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/pages.py ${check}
                                            ${PROJECT_SOURCE_DIR})
  set_tests_properties(lint.pages_${check} PROPERTIES LABELS lint)
endforeach()

# The presets, and docs/platforms.md's table of targets, are what
# cmake/presets/generate.py writes from cmake/presets/targets.toml.
add_test(NAME lint.presets COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/presets/generate.py --check)
set_tests_properties(lint.presets PROPERTIES LABELS lint)

# No two tracked files share a name, apart from those that every folder
# of a CMake project may have: a name says which file it is.
add_test(
  NAME lint.file_names
  COMMAND
    sh -c "git -C \"$1\" rev-parse --show-toplevel >/dev/null 2>&1 || { echo 'not a git checkout: skipped'; exit 77; }; dups=$(git -C \"$1\" ls-files | sed 's|.*/||' | sort | uniq -d | grep -vx -e CMakeLists.txt -e README.md -e .gitignore); [ -z \"$dups\" ] || { echo \"names used twice: $dups\"; exit 1; }"
    sh ${PROJECT_SOURCE_DIR})
set_tests_properties(lint.file_names PROPERTIES LABELS lint SKIP_RETURN_CODE 77)

# The pages' fenced blocks (tests/blocks.sh): each is run by the test or
# CI job that tests/blocks.txt names for it, which takes it by its name,
# or marked as not run here, with why.  (The tests that run the blocks
# that nothing else runs are the label docs, tests/docs/.)
add_test(NAME lint.doc_blocks COMMAND sh ${PROJECT_SOURCE_DIR}/tests/blocks.sh check ${PROJECT_SOURCE_DIR})
set_tests_properties(lint.doc_blocks PROPERTIES LABELS lint)
