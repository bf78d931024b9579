# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# WebAssembly: the conformance program, built against the installed quv
# as a project of its own, run under node (the emulator of the build).

if(NOT QUV_INSTALL)
  return()
endif()
add_test(
  NAME wasm.conformance
  COMMAND
    ${quv_run_conformance} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/wasm-conformance
    -DTOOLCHAIN_FILE=${QUV_TOOLCHAIN_FILE} "-DEMULATOR=${quv_emulator}" -DMAIN=stdio
    -DEXIT_STATUS=ON -DTIMEOUT=300 -P ${quv_conformance_script})
set_tests_properties(wasm.conformance PROPERTIES LABELS wasm TIMEOUT 600)
