# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# WebAssembly: the conformance program, built against the installed quv
# as a project of its own, run under node (the emulator of the build).

if(NOT QUV_INSTALL)
  return()
endif()
quv_nested_test(wasm.conformance ${quv_conformance_script} PREFIX -DMAIN=stdio -DEXIT_STATUS=ON -DTIMEOUT=300)
set_tests_properties(wasm.conformance PROPERTIES TIMEOUT 600)
