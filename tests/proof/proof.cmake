# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The proofs, label proof.
#
# proof.serial (QUV_PROOF): CBMC, a bounded model checker, proves the
# library's source, src/serial.cpp as the library is built from it,
# against RFC 1982's definition (tests/rfc1982.h) and the README's table,
# for all 2^64 pairs (harness.c).  It holds the source.
#
# proof.machine_code (QUV_PROOF_MACHINE_CODE): z3 proves the machine code
# of the library that this build made, as QEMU's user-mode emulator reads
# it, against RFC 1982's definition for all 2^64 pairs and every entry
# state (machine_code.py, with the facts of each instruction set in
# instruction_sets.py and of each QEMU, 7.2, 10.0 and 11.1, in
# qemu_versions.py): each of the six returns RFC 1982's answer, 0 or
# 1, extended as the ABI asks, returns to its caller with the registers
# that the ABI preserves as they were, and stores nothing.  It holds what
# the compiler made of the source, on the instruction set as QEMU reads
# it.
if(QUV_PROOF)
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
endif()

if(QUV_PROOF_MACHINE_CODE)
  # A python3 that has z3 (Debian's python3-z3), wherever it is on the
  # PATH: another python3 before it (a pyenv one) does not hide it.
  function(quv_python_has_z3 result candidate)
    execute_process(COMMAND ${candidate} -c "import z3" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
      set(${result} FALSE PARENT_SCOPE)
    endif()
  endfunction()
  find_program(QUV_PYTHON3_Z3 NAMES python3 VALIDATOR quv_python_has_z3)
  if(NOT QUV_PYTHON3_Z3)
    quv_missing("python3 with z3" python3-z3 -DQUV_PROOF_MACHINE_CODE=OFF)
  endif()
  # QEMU: the cross build's emulator, or for a native build the user-mode
  # one of its own processor.
  set(quv_qemu ${CMAKE_CROSSCOMPILING_EMULATOR})
  if(NOT CMAKE_CROSSCOMPILING)
    string(REGEX REPLACE "^i.86$" "i386" quv_qemu_arch "${CMAKE_SYSTEM_PROCESSOR}")
    string(REGEX REPLACE "^armv.*" "arm" quv_qemu_arch "${quv_qemu_arch}")
    quv_find_program(QUV_QEMU_USER qemu-${quv_qemu_arch} qemu-user -DQUV_PROOF_MACHINE_CODE=OFF)
    set(quv_qemu ${QUV_QEMU_USER})
  endif()
  set(quv_qemu_name "")
  if(quv_qemu)
    list(GET quv_qemu 0 quv_qemu_program)
    get_filename_component(quv_qemu_name "${quv_qemu_program}" NAME)
  endif()
  # The library that QEMU runs: a shared library for Linux, which the
  # driver loads, under the user-mode emulator; or, with no operating
  # system, the static library linked into the driver, under the system
  # emulator.
  get_target_property(quv_type quv TYPE)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND quv_type STREQUAL "SHARED_LIBRARY")
    set(quv_qemu_kind "^qemu-[a-z0-9_]+$")
  elseif(QUV_BARE_METAL AND quv_type STREQUAL "STATIC_LIBRARY")
    set(quv_qemu_kind "^qemu-system-")
  endif()
  if(NOT quv_qemu_kind)
    message(STATUS "quv: the machine-code proof reads a shared library for Linux or a static one with no "
                   "operating system: proof.machine_code is left out")
  elseif(NOT quv_qemu_name MATCHES "${quv_qemu_kind}")
    message(STATUS "quv: the emulator '${quv_qemu_name}' is not the QEMU that runs this target: "
                   "proof.machine_code is left out")
  else()
    # The driver calls the six in the library, which QEMU logs.
    add_executable(quv_proof_driver ${CMAKE_CURRENT_LIST_DIR}/driver.c)
    target_link_libraries(quv_proof_driver PRIVATE quv::quv)
    # A C program: the library needs no C++ runtime, which picolibc's
    # targets do not have.
    set_target_properties(quv_proof_driver PROPERTIES LINKER_LANGUAGE C)
    quv_target_options(quv_proof_driver)
    add_test(NAME proof.machine_code
             COMMAND ${QUV_PYTHON3_Z3} ${CMAKE_CURRENT_LIST_DIR}/machine_code.py ${CMAKE_SYSTEM_PROCESSOR}
                     ${CMAKE_OBJDUMP} $<TARGET_FILE:quv> $<TARGET_FILE:quv_proof_driver> ${quv_qemu})
    # 77: instruction_sets.py has no facts for the instruction set.
    set_tests_properties(proof.machine_code PROPERTIES LABELS proof SKIP_RETURN_CODE 77)
  endif()
endif()
