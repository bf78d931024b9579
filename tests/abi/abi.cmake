# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The shared library's ABI, held to a committed libabigail baseline:
# abidiff fails on any change, an addition included.  The abi-baseline
# target writes the baseline anew from this build, for a change that is
# meant (see docs/abi.md).
#
# QUV_ABI_BASELINE names the baseline: a file; auto, for the baseline of
# the build's data model, abi/lp64.abi or abi/ilp32.abi (the dev and
# cross presets); or nothing, the default, for no check, so that a build
# with its tests needs no libabigail unless it asks.  One baseline serves
# every processor of a data model: abidw records the symbols, their
# versions and the types, whose sizes follow the data model, and not the
# calling convention, which the callers tests and the runs on each
# processor hold (docs/abi.md).  So abidiff compares with
# --no-architecture, which leaves out the ELF machine that the file names.

get_target_property(quv_type quv TYPE)
if(NOT quv_type STREQUAL "SHARED_LIBRARY" OR QUV_SANITIZE)
  return()
endif()

if(NOT QUV_ABI_BASELINE)
  return()
elseif(NOT QUV_ABI_BASELINE STREQUAL "auto")
  # A relative path is the source tree's, as abi/lp64.abi.
  get_filename_component(quv_abi_file ${QUV_ABI_BASELINE} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # 64-bit pointers are LP64 on Linux, and 32-bit ones ILP32 (x32 and
  # AArch64's ILP32 included).
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(quv_abi_name lp64)
  elseif(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(quv_abi_name ilp32)
  else()
    message(FATAL_ERROR "quv: no ABI baseline for ${CMAKE_SIZEOF_VOID_P}-byte pointers; -DQUV_ABI_BASELINE= checks none")
  endif()
  set(quv_abi_file ${PROJECT_SOURCE_DIR}/abi/${quv_abi_name}.abi)
else()
  message(STATUS "quv: the ABI baselines are of Linux builds: abi.baseline is left out on ${CMAKE_SYSTEM_NAME}")
  return()
endif()

quv_find_program(QUV_ABIDIFF abidiff abigail-tools -DQUV_ABI_BASELINE=)
quv_find_program(QUV_ABIDW abidw abigail-tools -DQUV_ABI_BASELINE=)
add_test(NAME abi.baseline COMMAND ${QUV_ABIDIFF} --no-architecture ${quv_abi_file} $<TARGET_FILE:quv>)
set_tests_properties(abi.baseline PROPERTIES LABELS abi)

# No paths of the build, no source locations: the baseline is the same
# whoever makes it, wherever.
add_custom_target(
  abi-baseline
  COMMAND ${QUV_ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --out-file ${quv_abi_file}
          $<TARGET_FILE:quv>
  DEPENDS quv
  COMMENT "Writing the ABI baseline ${quv_abi_file}"
  VERBATIM)
