# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The shared library's ABI, held to a committed libabigail baseline:
# abidiff fails on any change, an addition included.  The abi-baseline
# target writes the baseline anew from this build, for a change that is
# meant (see docs/abi.md).
#
# QUV_ABI_BASELINE names the baseline: a file; auto, for abi/<name>.abi
# with <name> the processor that the build is for (the dev and cross
# presets); or nothing, the default, for no check, so that a build with
# its tests needs no libabigail unless it asks.

get_target_property(quv_type quv TYPE)
if(NOT quv_type STREQUAL "SHARED_LIBRARY" OR QUV_SANITIZE)
  return()
endif()

if(NOT QUV_ABI_BASELINE)
  return()
elseif(NOT QUV_ABI_BASELINE STREQUAL "auto")
  # A relative path is the source tree's, as abi/x86_64.abi.
  get_filename_component(quv_abi_file ${QUV_ABI_BASELINE} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
  set(quv_abi_checked ON)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # One name for each processor, however it is spelt: by the cross
  # toolchain files (CMAKE_SYSTEM_PROCESSOR) or by uname -m on a native
  # host; any other processor goes by its own name.  Little-endian MIPS, which
  # uname calls mips or mips64 too, adds el.  Both ARM EABIs (armhf,
  # armel) are arm: libabigail does not see the float ABI, and their
  # baselines are the same bytes.
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" quv_abi_name)
  foreach(
    entry IN
    ITEMS "^(amd64|x86_64)$=x86_64"
          "^(i[3-6]86|x86)$=i686"
          "^(arm64|aarch64)$=aarch64"
          "^arm=arm"
          "^(ppc|powerpc)$=ppc32"
          "^(ppc64|powerpc64)$=ppc64"
          "^(ppc64le|powerpc64le)$=ppc64le"
          "^(parisc|hppa)=hppa"
          "^mips(el)?$=mips"
          "^mips64(el)?$=mips64")
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 pattern)
    list(GET entry 1 name)
    if(quv_abi_name MATCHES "${pattern}")
      set(quv_abi_name ${name})
      break()
    endif()
  endforeach()
  if(quv_abi_name MATCHES "^mips" AND CMAKE_CXX_BYTE_ORDER STREQUAL "LITTLE_ENDIAN")
    string(APPEND quv_abi_name el)
  endif()
  set(quv_abi_file ${PROJECT_SOURCE_DIR}/abi/${quv_abi_name}.abi)
  if(EXISTS ${quv_abi_file})
    set(quv_abi_checked ON)
  else()
    set(quv_abi_checked OFF)
    message(STATUS "quv: no ABI baseline for ${CMAKE_SYSTEM_PROCESSOR}: abi.baseline is left out; "
                   "add abi/${quv_abi_name}.abi, which `sh abi/update.sh` writes (docs/abi.md)")
  endif()
else()
  message(STATUS "quv: the ABI baselines are of Linux builds: abi.baseline is left out on ${CMAKE_SYSTEM_NAME}")
  return()
endif()

if(quv_abi_checked)
  quv_find_program(QUV_ABIDIFF abidiff abigail-tools -DQUV_ABI_BASELINE=)
  quv_find_program(QUV_ABIDW abidw abigail-tools -DQUV_ABI_BASELINE=)
  add_test(NAME abi.baseline COMMAND ${QUV_ABIDIFF} ${quv_abi_file} $<TARGET_FILE:quv>)
  set_tests_properties(abi.baseline PROPERTIES LABELS abi)
else()
  # Only the writer, and only where abidw is installed: nothing that a
  # build checks needs it.
  find_program(QUV_ABIDW abidw)
  if(NOT QUV_ABIDW)
    return()
  endif()
endif()

# No paths of the build, no source locations: the baseline is the same
# whoever makes it, wherever.
add_custom_target(
  abi-baseline
  COMMAND ${QUV_ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --out-file ${quv_abi_file}
          $<TARGET_FILE:quv>
  DEPENDS quv
  COMMENT "Writing the ABI baseline ${quv_abi_file}"
  VERBATIM)
