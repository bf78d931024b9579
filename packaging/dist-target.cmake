# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The dist target: every artefact of a release, in <build>/dist.
#
#   cmake --build <build> --target dist
#
# writes the Debian packages (with the debug symbols), the RPMs, the
# source tarball and SHA256SUMS.  The package preset builds it.

set(QUV_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
get_filename_component(quv_cmake_bin ${CMAKE_COMMAND} DIRECTORY)
# The RPMs are built by a nested project, with what this build's context
# file says (cmake/QuvRun.cmake): the tests write it, or else it is
# written here.
include(${PROJECT_SOURCE_DIR}/cmake/QuvRun.cmake)
if(NOT quv_tests)
  quv_write_context()
endif()
add_custom_target(
  dist
  COMMAND
    ${CMAKE_COMMAND} -DQUV_CONTEXT=${QUV_CONTEXT} -DDIST_DIR=${QUV_DIST_DIR} -DVERSION=${PROJECT_VERSION}
    -DEPOCH=${QUV_SOURCE_DATE_EPOCH} -DCPACK=${quv_cmake_bin}/cpack -DLIBRARY=$<TARGET_FILE:quv>
    -DRPM_LIBDIR=${QUV_RPM_LIBDIR} -DDEB_RUNTIME=${QUV_DEB_RUNTIME} -P ${CMAKE_CURRENT_LIST_DIR}/run-dist.cmake
  USES_TERMINAL
  COMMENT "Writing the release into ${QUV_DIST_DIR}"
  VERBATIM)
# CPack installs what is built and builds nothing: the release waits for
# every library that the packages hold.
add_dependencies(dist ${QUV_LIBRARY_TARGETS})
if(TARGET quv_msvc_import_library)
  add_dependencies(dist quv_msvc_import_library)
endif()
