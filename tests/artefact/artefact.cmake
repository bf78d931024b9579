# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Checks on the built library itself, read with the target's binutils.
# A sanitized library carries the sanitizers' own data and symbols, so it
# is not held to them.
if(QUV_SANITIZE)
  return()
endif()

set(quv_artefact ${CMAKE_CURRENT_SOURCE_DIR}/artefact/artefact.sh)
set(quv_readelf "READELF=${CMAKE_READELF}")
set(quv_objdump "OBJDUMP=${CMAKE_OBJDUMP}")

# The checks read ELF, PE or WebAssembly; a Mach-O library (macOS) is
# checked by the platforms preset's own script instead.
if(WIN32)
  set(quv_format "FORMAT=PE")
elseif(APPLE)
  return()
elseif(QUV_WASM)
  # GNU readelf and objdump read no wasm object: LLVM's do, whatever the
  # toolchain's CMAKE_READELF and CMAKE_OBJDUMP are.
  include(${PROJECT_SOURCE_DIR}/cmake/QuvLLVM.cmake)
  quv_llvm_program(QUV_LLVM_READELF llvm-readelf)
  if(NOT QUV_LLVM_READELF)
    quv_missing(llvm-readelf llvm -DBUILD_TESTING=OFF)
  endif()
  set(quv_readelf "READELF=${QUV_LLVM_READELF}")
  quv_llvm_program(QUV_LLVM_OBJDUMP llvm-objdump)
  if(NOT QUV_LLVM_OBJDUMP)
    quv_missing(llvm-objdump llvm -DBUILD_TESTING=OFF)
  endif()
  set(quv_objdump "OBJDUMP=${QUV_LLVM_OBJDUMP}")
  set(quv_format "FORMAT=WASM")
else()
  set(quv_format "FORMAT=ELF")
endif()

add_test(NAME artefact.no_state COMMAND sh ${quv_artefact} no-state $<TARGET_FILE:quv> $<TARGET_OBJECTS:quv>)
set(quv_artefact_tests artefact.no_state)

# pe-exports' reading of a DLL's export table, as each objdump -p that
# Debian 12, 13 and unstable ship prints it (GNU's and LLVM's): one
# verdict on all of them, whatever tools this build has.  It reads the
# listings alone, so it runs in every build.
add_test(NAME artefact.pe_listings COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/artefact/pe-listings.sh ${quv_artefact}
                                           ${PROJECT_SOURCE_DIR}/src/quv.def ${CMAKE_CURRENT_SOURCE_DIR}/artefact/pe-listings)
set_tests_properties(artefact.pe_listings PROPERTIES LABELS artefact)

get_target_property(quv_type quv TYPE)
if(quv_type STREQUAL "SHARED_LIBRARY" AND WIN32)
  add_test(NAME artefact.pe_exports COMMAND sh ${quv_artefact} pe-exports $<TARGET_FILE:quv>
                                            ${PROJECT_SOURCE_DIR}/src/quv.def)
  add_test(NAME artefact.pe_imports COMMAND sh ${quv_artefact} pe-imports $<TARGET_FILE:quv>)
  list(APPEND quv_artefact_tests artefact.pe_exports artefact.pe_imports)
elseif(quv_type STREQUAL "SHARED_LIBRARY")
  if(QUV_EXPECT_ELF)
    set(quv_elf ${QUV_EXPECT_ELF})
  else()
    # Without a stated machine, hold the library to what CMake found
    # about the target compiler.
    math(EXPR quv_bits "8 * ${CMAKE_SIZEOF_VOID_P}")
    if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN")
      set(quv_elf "ELF${quv_bits}" "big endian" "")
    else()
      set(quv_elf "ELF${quv_bits}" "little endian" "")
    endif()
  endif()
  add_test(NAME artefact.symbols COMMAND sh ${quv_artefact} symbols $<TARGET_FILE:quv>)
  add_test(NAME artefact.elf COMMAND sh ${quv_artefact} elf $<TARGET_FILE:quv> ${quv_elf})
  add_test(NAME artefact.soname COMMAND sh ${quv_artefact} soname $<TARGET_FILE:quv>
                                        libquv.so.${PROJECT_VERSION_MAJOR})
  # The version node is part of the ABI: it is named here, not derived.
  add_test(NAME artefact.versions COMMAND sh ${quv_artefact} versions $<TARGET_FILE:quv> QUV_1.0
                                          ${PROJECT_SOURCE_DIR}/src/quv.map ${PROJECT_SOURCE_DIR}/include/quv/serial.h)
  add_test(NAME artefact.hardening COMMAND sh ${quv_artefact} hardening $<TARGET_FILE:quv>)
  list(APPEND quv_artefact_tests artefact.symbols artefact.elf artefact.soname artefact.versions artefact.hardening)
endif()

if(quv_type STREQUAL "SHARED_LIBRARY")
  # Two builds of the library at two paths, same configuration, same bytes.
  quv_nested_test(artefact.reproducible ${CMAKE_CURRENT_SOURCE_DIR}/artefact/run-reproducible.cmake
                  -DLIBRARY=$<TARGET_FILE_NAME:quv>)
  list(APPEND quv_artefact_tests artefact.reproducible)
endif()

# Each of the six a branch-free leaf (on AVR, a leaf whose one memory
# access is the push and pop of a saved register), by the rules of the
# target's instruction set, read with its own objdump from the shared
# library or the static archive.  Emscripten names its processor x86.
if(QUV_CHECK_CODE_SHAPE)
  set(quv_isa ${CMAKE_SYSTEM_PROCESSOR})
  if(QUV_WASM)
    set(quv_isa wasm32)
  endif()
  add_test(NAME artefact.code_shape COMMAND sh ${quv_artefact} code-shape $<TARGET_FILE:quv> ${quv_isa})
  set_tests_properties(artefact.code_shape PROPERTIES SKIP_RETURN_CODE 77)
  list(APPEND quv_artefact_tests artefact.code_shape)
endif()

set_tests_properties(${quv_artefact_tests} PROPERTIES LABELS artefact ENVIRONMENT
                                                      "${quv_readelf};${quv_objdump};${quv_format}")
