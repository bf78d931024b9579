# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The shared library's ABI, held to a committed libabigail baseline:
# abidiff fails on any change, an addition included.  The abi-baseline
# target writes the baseline anew from this build, for a change that is
# meant (see docs/abi.md).

set(QUV_ABI_BASELINE
    ""
    CACHE FILEPATH "libabigail baseline the shared library is held to (empty: not checked)")

get_target_property(quv_type quv TYPE)
if(NOT QUV_ABI_BASELINE OR NOT quv_type STREQUAL "SHARED_LIBRARY" OR QUV_SANITIZE)
  return()
endif()

quv_find_program(QUV_ABIDIFF abidiff abigail-tools -DQUV_ABI_BASELINE=)
quv_find_program(QUV_ABIDW abidw abigail-tools -DQUV_ABI_BASELINE=)

add_test(NAME abi.baseline COMMAND ${QUV_ABIDIFF} ${QUV_ABI_BASELINE} $<TARGET_FILE:quv>)
set_tests_properties(abi.baseline PROPERTIES LABELS abi)

# No paths of the build, no source locations: the baseline is the same
# whoever makes it, wherever.
add_custom_target(
  abi-baseline
  COMMAND ${QUV_ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --out-file ${QUV_ABI_BASELINE}
          $<TARGET_FILE:quv>
  DEPENDS quv
  COMMENT "Writing the ABI baseline ${QUV_ABI_BASELINE}"
  VERBATIM)
