# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Callers in other languages: Python (ctypes), Rust, Free Pascal and
# Fortran each declare the six in their own language, load the installed
# shared library, and check it against one table of vectors that the RFC
# 1982 reference writes at build time from the edge values (edges.h) and a
# sample, each judged by the conformance verdict.

get_target_property(quv_type quv TYPE)
if(NOT quv_type STREQUAL "SHARED_LIBRARY" OR CMAKE_CROSSCOMPILING OR WIN32 OR NOT QUV_INSTALL)
  message(FATAL_ERROR "QUV_CALLERS needs a native shared build with install rules")
endif()

quv_find_program(QUV_PYTHON python3 python3 -DQUV_CALLERS=OFF)
# Debian's rustc, before any other on the PATH (rustup's, say).
find_program(QUV_RUSTC rustc PATHS /usr/bin NO_DEFAULT_PATH)
quv_find_program(QUV_RUSTC rustc rustc -DQUV_CALLERS=OFF)
quv_find_program(QUV_FPC fpc fp-compiler -DQUV_CALLERS=OFF)
quv_find_program(QUV_GFORTRAN gfortran gfortran -DQUV_CALLERS=OFF)

set(quv_callers_dir ${CMAKE_CURRENT_BINARY_DIR}/callers)
set(quv_vectors ${quv_callers_dir}/vectors.txt)
add_executable(quv_vectors callers/vectors.cpp)
target_compile_features(quv_vectors PRIVATE cxx_std_17)
quv_target_options(quv_vectors)
add_custom_command(
  OUTPUT ${quv_vectors}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${quv_callers_dir}
  COMMAND quv_vectors ${quv_vectors}
  DEPENDS quv_vectors
  COMMENT "Writing the callers' table of vectors"
  VERBATIM)
add_custom_target(quv_caller_vectors ALL DEPENDS ${quv_vectors})

# The callers use the installed library (the fixture quv_prefix), not the
# build tree's.
if(IS_ABSOLUTE "${QUV_INSTALL_LIBDIR}")
  set(quv_callers_libdir ${QUV_INSTALL_LIBDIR})
else()
  set(quv_callers_libdir ${QUV_PREFIX}/${QUV_INSTALL_LIBDIR})
endif()
foreach(language python rust pascal fortran)
  add_test(NAME callers.${language} COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/callers/callers.sh ${language}
                                            ${quv_callers_libdir} ${quv_vectors} ${quv_callers_dir}/${language})
  set_tests_properties(
    callers.${language}
    PROPERTIES LABELS callers ENVIRONMENT
               "PYTHON=${QUV_PYTHON};RUSTC=${QUV_RUSTC};FPC=${QUV_FPC};GFORTRAN=${QUV_GFORTRAN};CMAKE=${CMAKE_COMMAND}")
  quv_prefix_fixture(callers.${language})
endforeach()
