# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# WebAssembly: the conformance program, built against the installed quv
# as a project of its own, run under node (the emulator of the build).

if(NOT QUV_INSTALL)
  return()
endif()
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "|" quv_emulator)
add_test(
  NAME wasm.conformance
  COMMAND
    ${CMAKE_COMMAND} -DQUV_BINARY_DIR=${PROJECT_BINARY_DIR} -DLIBDIR=${QUV_INSTALL_LIBDIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/wasm-conformance -DGENERATOR=${CMAKE_GENERATOR} -DBUILD_TYPE=$<CONFIG>
    -DTOOLCHAIN_FILE=${QUV_TOOLCHAIN_FILE} "-DEMULATOR=${quv_emulator}" -DMAIN=stdio -DBASES=64 -DSPAN=1024
    -DEXIT_STATUS=ON -DTIMEOUT=300 -P ${CMAKE_CURRENT_SOURCE_DIR}/conformance/run.cmake)
set_tests_properties(wasm.conformance PROPERTIES LABELS wasm TIMEOUT 600)
