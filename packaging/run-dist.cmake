# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script behind the dist target (packaging/dist-target.cmake).
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake; the build with QUV_PACKAGE_DEBIAN),
#     DIST_DIR, VERSION, EPOCH (the release's SOURCE_DATE_EPOCH), CPACK,
#     LIBRARY (the shared library, unstripped), DEB_RUNTIME (the name of
#     its package), RPM_LIBDIR (the RPMs' libdir).

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/QuvRun.cmake)

# Everything below stamps what it writes with the release's time.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
file(REMOVE_RECURSE ${DIST_DIR})
file(MAKE_DIRECTORY ${DIST_DIR})
set(scratch ${QUV_BINARY_DIR}/dist-work)
file(REMOVE_RECURSE ${scratch})

# The Debian packages, from this build, and the debug symbols of the
# library that libquv1 holds stripped.
quv_run(${CPACK} -G DEB --config ${QUV_BINARY_DIR}/CPackConfig.cmake -B ${scratch}/deb)
file(GLOB runtime ${scratch}/deb/${DEB_RUNTIME}_*.deb)
quv_run(sh ${QUV_SOURCE_DIR}/packaging/dbgsym.sh ${LIBRARY} ${runtime} ${scratch}/deb)
file(GLOB debs ${scratch}/deb/*.deb ${scratch}/deb/*.ddeb)

# The RPMs, from a build of the same tree in Fedora's layout.
set(rpm_build ${scratch}/rpm-build)
quv_configure(${QUV_SOURCE_DIR} ${rpm_build} -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=${RPM_LIBDIR}
              -DCMAKE_INSTALL_SO_NO_EXE=OFF -DQUV_PACKAGE_RPM=ON -DQUV_MAN_GZIP=ON -DQUV_BUILD_STATIC=ON -DBUILD_TESTING=OFF)
quv_build(${rpm_build})
quv_run(${CPACK} -G RPM --config ${rpm_build}/CPackConfig.cmake -B ${scratch}/rpm)
file(GLOB rpms ${scratch}/rpm/*.rpm)

foreach(file ${debs} ${rpms})
  get_filename_component(name ${file} NAME)
  file(RENAME ${file} ${DIST_DIR}/${name})
endforeach()

# The source tarball.
quv_run(sh ${QUV_SOURCE_DIR}/packaging/source-tarball.sh ${QUV_SOURCE_DIR} ${DIST_DIR} ${VERSION})

# SHA256SUMS, in sha256sum's format, one line an artefact.
file(GLOB artefacts RELATIVE ${DIST_DIR} ${DIST_DIR}/*)
list(SORT artefacts)
set(sums "")
foreach(name ${artefacts})
  file(SHA256 ${DIST_DIR}/${name} hash)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${DIST_DIR}/SHA256SUMS "${sums}")
message(STATUS "${DIST_DIR}:\n${sums}")
file(REMOVE_RECURSE ${scratch})
