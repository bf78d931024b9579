# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The pages' blocks that no other test or CI job runs, run as their
# readers run them (doc-blocks.sh): docs/building.md's library alone and
# an install in $HOME/.local, docs/migrating.md's code and the README's
# sorting lines, docs/packaging.md's source tarball and FetchContent.
# They build, install and run programs; tests/blocks.txt says which
# block each runs.

find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
  quv_missing(python3 python3 -DQUV_DOCS=OFF)
endif()
quv_find_program(QUV_MAN man man-db -DQUV_DOCS=OFF)
# The tarball's blocks make it from a clone of the git checkout.
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
  quv_find_program(QUV_GIT git git -DQUV_DOCS=OFF)
endif()

set(quv_doc_blocks sh ${CMAKE_CURRENT_LIST_DIR}/doc-blocks.sh)
add_test(NAME docs.building COMMAND ${quv_doc_blocks} building ${PROJECT_SOURCE_DIR}
                                    ${CMAKE_CURRENT_BINARY_DIR}/docs/building ${Python3_EXECUTABLE} ${QUV_MAN})
add_test(NAME docs.code COMMAND ${quv_doc_blocks} code ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/docs/code
                                ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER} ${PROJECT_SOURCE_DIR}/include $<TARGET_FILE:quv>)
add_test(NAME docs.tarball COMMAND ${quv_doc_blocks} tarball ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/docs/tarball)
# The pages' readers build with a single-config generator, as their lines
# take it (cmake --build and --install with no --config): this build's,
# or Ninja for Ninja Multi-Config.
string(REPLACE " Multi-Config" "" quv_reader_generator "${CMAKE_GENERATOR}")
set_tests_properties(docs.building docs.code docs.tarball PROPERTIES LABELS docs ENVIRONMENT
                                                                  CMAKE_GENERATOR=${quv_reader_generator} SKIP_RETURN_CODE 77)
