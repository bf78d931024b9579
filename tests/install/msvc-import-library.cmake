# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# CMAKE_PROJECT_INCLUDE of the conformance project for install.msvc: an
# MSVC-ABI program against quv as MinGW built and installed it.  The
# package's quv::quv_shared names MinGW's import library, libquv.dll.a;
# the program links through quv.lib, the MSVC import library installed
# beside it, instead.
find_package(quv CONFIG REQUIRED)
get_filename_component(quv_msvc_import_lib ${quv_DIR}/../../quv.lib ABSOLUTE)
if(NOT EXISTS ${quv_msvc_import_lib})
  message(FATAL_ERROR "the install has no ${quv_msvc_import_lib}")
endif()
get_target_property(quv_configs quv::quv_shared IMPORTED_CONFIGURATIONS)
foreach(config ${quv_configs})
  set_target_properties(quv::quv_shared PROPERTIES IMPORTED_IMPLIB_${config} ${quv_msvc_import_lib})
endforeach()
