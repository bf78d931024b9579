# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# The release that the dist target writes (packaging/dist-target.cmake): the
# Debian packages and the RPMs are checked (fields, lintian, rpmlint),
# unpacked into empty roots, and the C and C++ consumers are built and run
# against each root alone; the source tarball holds the tree.  That an
# unpacked source tarball makes it again, and that FetchContent takes it
# in, docs.tarball checks by docs/packaging.md's own blocks.

quv_find_program(QUV_DPKG_DEB dpkg-deb dpkg -DQUV_PACKAGE_DEBIAN=OFF)
quv_find_program(QUV_LINTIAN lintian lintian -DQUV_PACKAGE_DEBIAN=OFF)
quv_find_program(QUV_RPM rpm rpm -DQUV_PACKAGE_DEBIAN=OFF)
quv_find_program(QUV_RPMBUILD rpmbuild rpm -DQUV_PACKAGE_DEBIAN=OFF)
quv_find_program(QUV_RPMLINT rpmlint rpmlint -DQUV_PACKAGE_DEBIAN=OFF)
quv_find_program(QUV_RPM2CPIO rpm2cpio rpm2cpio -DQUV_PACKAGE_DEBIAN=OFF)

set(quv_roots ${CMAKE_CURRENT_BINARY_DIR}/roots)

add_test(NAME package.deb COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/package/package.sh ${QUV_DIST_DIR} ${QUV_DEB_VERSION}
                                  ${QUV_ABI_MINIMUM} ${quv_roots}/deb)
set_tests_properties(package.deb PROPERTIES FIXTURES_SETUP quv_deb_root ENVIRONMENT
                                            "DPKG_DEB=${QUV_DPKG_DEB};LINTIAN=${QUV_LINTIAN};READELF=${CMAKE_READELF}")
add_test(NAME package.rpm COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/package/rpm.sh ${QUV_DIST_DIR} ${PROJECT_VERSION}
                                  ${PROJECT_SOURCE_DIR}/packaging/quv.rpmlintrc ${PROJECT_SOURCE_DIR}/packaging/rpmlint.toml
                                  ${quv_roots}/rpm ${QUV_RPM_LIBDIR})
set_tests_properties(package.rpm PROPERTIES FIXTURES_SETUP quv_rpm_root ENVIRONMENT
                                            "RPM=${QUV_RPM};RPMLINT=${QUV_RPMLINT};RPM2CPIO=${QUV_RPM2CPIO}")

# The same consumers as install.consume (tests/install/install.cmake), of
# an unpacked root instead of an install of this build.
foreach(format deb rpm)
  if(format STREQUAL "rpm")
    set(libdir -DLIBDIR=${QUV_RPM_LIBDIR})
  else()
    set(libdir "")
  endif()
  quv_nested_test(package.${format}_consume ${CMAKE_CURRENT_SOURCE_DIR}/install/consumer/run-consumers.cmake
                  -DROOT=${quv_roots}/${format} ${libdir})
  set_tests_properties(package.${format}_consume PROPERTIES FIXTURES_REQUIRED quv_${format}_root)
endforeach()

# The source tarball holds exactly the files that git tracks.
add_test(NAME package.source COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/package/source.sh ${PROJECT_SOURCE_DIR}
                                     ${QUV_DIST_DIR}/quv-${PROJECT_VERSION}.tar.gz)
set_tests_properties(package.source PROPERTIES SKIP_RETURN_CODE 77)

set_tests_properties(package.deb package.rpm package.deb_consume package.rpm_consume package.source
                     PROPERTIES LABELS package)
