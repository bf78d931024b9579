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
add_custom_target(
  dist
  COMMAND
    ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DDIST_DIR=${QUV_DIST_DIR}
    -DVERSION=${PROJECT_VERSION} -DEPOCH=${QUV_SOURCE_DATE_EPOCH} -DCPACK=${quv_cmake_bin}/cpack
    -DGENERATOR=${CMAKE_GENERATOR} -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DLIBRARY=$<TARGET_FILE:quv> -DRPM_LIBDIR=${QUV_RPM_LIBDIR} -DDEB_RUNTIME=${QUV_DEB_RUNTIME} -P
    ${CMAKE_CURRENT_LIST_DIR}/write-dist.cmake
  USES_TERMINAL
  COMMENT "Writing the release into ${QUV_DIST_DIR}"
  VERBATIM)
# CPack installs what is built and builds nothing: the release waits for
# every library that the packages hold.
add_dependencies(dist ${QUV_LIBRARY_TARGETS})
if(TARGET quv_msvc_import_library)
  add_dependencies(dist quv_msvc_import_library)
endif()
