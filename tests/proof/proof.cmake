# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The proof: CBMC, a bounded model checker, proves the library's source,
# src/serial.cpp as the library is built from it, against RFC 1982's
# definition (tests/rfc1982.h) and the README's table, for all 2^64 pairs
# (harness.c).  It holds the source; the sweeps and the code shape hold
# what the compilers make of it.
quv_find_program(QUV_CBMC cbmc cbmc -DQUV_PROOF=OFF)

# The library's own source, include directories and definitions (each
# list joined to the one before it, so that an empty one adds nothing).
set(quv_proof_includes "$<TARGET_PROPERTY:quv,INCLUDE_DIRECTORIES>")
set(quv_proof_definitions "$<TARGET_PROPERTY:quv,COMPILE_DEFINITIONS>")
set(quv_proof_source
    "$<TARGET_PROPERTY:quv,SOURCE_DIR>/serial.cpp$<$<BOOL:${quv_proof_includes}>:;-I$<JOIN:${quv_proof_includes},;-I>>$<$<BOOL:${quv_proof_definitions}>:;-D$<JOIN:${quv_proof_definitions},;-D>>"
)
add_test(NAME proof.serial
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/prove.sh ${QUV_CBMC} ${CMAKE_CURRENT_LIST_DIR}/harness.c "${quv_proof_source}"
                 -I${CMAKE_CURRENT_SOURCE_DIR} $<$<STREQUAL:$<TARGET_PROPERTY:quv,TYPE>,SHARED_LIBRARY>:-DQUV_BUILDING>
         COMMAND_EXPAND_LISTS)
set_tests_properties(proof.serial PROPERTIES LABELS proof)
