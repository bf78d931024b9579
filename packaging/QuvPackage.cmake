# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Packages, through CPack, named as distributions name them:
#
#   - Debian: the runtime after the SONAME, libquv1, and libquv-dev; the
#     debug symbols of libquv1 go in libquv1-dbgsym, a .ddeb as debhelper
#     makes it (packaging/dbgsym.sh).  Not CPack's own
#     CPACK_DEBIAN_DEBUGINFO_PACKAGE: with CMake 3.25 it cannot be used
#     with CPACK_STRIP_FILES, so libquv.a would ship with its debug
#     information, and it writes its files with the time of the build,
#     so two builds of one commit would differ (both tried);
#   - RPM, in Fedora's conventions: quv and quv-devel.
#
# QUV_PACKAGE_DEBIAN lays the install out for the Debian packages (each
# package its own copyright file and changelogs under share/doc/<package>,
# compressed manual pages) and adds the dist target, which writes every
# artefact of a release into <build>/dist: the Debian packages, the RPMs
# (from a second build of the tree in Fedora's layout, with
# QUV_PACKAGE_RPM), the source tarball and SHA256SUMS.  Every artefact is
# stamped with the time of the release (packaging/source-date.sh), so
# every build of one tree gives the same bytes.

set(QUV_PACKAGE_RELEASE 1)
# Where the RPMs put the libraries, as Fedora lays out a 64-bit system.
set(QUV_RPM_LIBDIR lib64)
# The release that brought the newest symbol version node: what a program
# built against this tree needs at least.
set(QUV_ABI_MINIMUM 1.1.0)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME quv)
set(CPACK_PACKAGE_VENDOR "The quv developers")
set(CPACK_PACKAGE_CONTACT "The quv developers <dev@quv.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_COMPONENTS_ALL quv_runtime quv_development)
# The static library (QUV_BUILD_STATIC) is in libquv-dev, and in an RPM
# of its own, quv-static, as Fedora's guidelines ask.
if(QUV_PACKAGE_RPM AND TARGET quv_static)
  list(APPEND CPACK_COMPONENTS_ALL quv_static)
endif()
set(CPACK_STRIP_FILES ON)

# The description, in lines of fewer than 80 characters.
string(
  CONCAT
  quv_long_description
  "quv compares 32-bit serial numbers, unsigned counters that count up and\n"
  "wrap from 0xFFFFFFFF back to 0, by serial number arithmetic as RFC 1982\n"
  "defines it. Two values exactly 2^31 apart, which the RFC leaves undefined,\n"
  "are neither earlier nor later. Six functions with a plain C ABI keep no\n"
  "state, allocate nothing, cannot fail and give the same answer on every\n"
  "processor.\n")
# CPackDeb puts CPACK_PACKAGE_DESCRIPTION_SUMMARY (the project's
# description) before each package's own description, unless it is
# CPack's default: with the default, each Debian package's first line, its
# short description, is the summary below, and the two differ.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(quv_runtime_summary "RFC 1982 serial number comparison - shared library")
set(quv_development_summary "RFC 1982 serial number comparison - development files")
set(quv_runtime_holds "This package holds the shared library.")
# The file for pkg-config is called by its directory's name, pkgconfig:
# rpmlint's spelling check takes pkg-config for two words, and config for
# a misspelling.
set(quv_development_holds "This package holds the header, the CMake package, the pkgconfig file and\n\
the manual pages.")
if(QUV_PACKAGE_DEBIAN AND TARGET quv_static)
  set(quv_development_holds "This package holds the header, the static library, the CMake package, the\n\
pkgconfig file and the manual pages.")
endif()
set(quv_static_summary "RFC 1982 serial number comparison - static library")
set(quv_static_holds "This package holds the static library.")

# Debian packages, one for each install component.
set(QUV_DEB_RUNTIME libquv${PROJECT_VERSION_MAJOR})
set(QUV_DEB_DEV libquv-dev)
set(QUV_DEB_VERSION ${PROJECT_VERSION}-${QUV_PACKAGE_RELEASE})
# In the order of CPACK_COMPONENTS_ALL: the package of each component.
set(quv_deb_packages ${QUV_DEB_RUNTIME} ${QUV_DEB_DEV})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUV_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_NAME ${QUV_DEB_RUNTIME})
# CPack has no setting for Multi-Arch: the field is written on the line
# after Section.  The package test reads it back from both packages.
set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_SECTION "libs\nMulti-Arch: same")
set(CPACK_DEBIAN_QUV_RUNTIME_DESCRIPTION "${quv_runtime_summary}\n${quv_long_description}.\n${quv_runtime_holds}")
set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_SHLIBDEPS OFF)
# shlibs and symbols are written here rather than by CPack, which would
# also write maintainer scripts that call ldconfig: it runs from the
# package's trigger instead, as distributions do it today.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/shlibs.in ${PROJECT_BINARY_DIR}/debian/shlibs @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/symbols.in ${PROJECT_BINARY_DIR}/debian/symbols @ONLY)
set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/triggers ${PROJECT_BINARY_DIR}/debian/shlibs ${PROJECT_BINARY_DIR}/debian/symbols)

set(CPACK_DEBIAN_QUV_DEVELOPMENT_PACKAGE_NAME ${QUV_DEB_DEV})
set(CPACK_DEBIAN_QUV_DEVELOPMENT_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
set(CPACK_DEBIAN_QUV_DEVELOPMENT_DESCRIPTION
    "${quv_development_summary}\n${quv_long_description}.\n${quv_development_holds}")
set(CPACK_DEBIAN_QUV_DEVELOPMENT_PACKAGE_DEPENDS "${QUV_DEB_RUNTIME} (= ${QUV_DEB_VERSION})")

# RPMs, one for each install component, with the dependencies and
# provides that rpmbuild finds in the files.
set(QUV_RPM_RUNTIME quv)
set(QUV_RPM_DEVEL quv-devel)
set(QUV_RPM_STATIC quv-static)
set(quv_rpm_packages ${QUV_RPM_RUNTIME} ${QUV_RPM_DEVEL} ${QUV_RPM_STATIC})
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE ${QUV_PACKAGE_RELEASE})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_URL "https://quv.invalid/")
set(CPACK_RPM_PACKAGE_AUTOREQPROV ON)
set(CPACK_RPM_COMPRESSION_TYPE xz)
set(CPACK_RPM_QUV_RUNTIME_PACKAGE_NAME ${QUV_RPM_RUNTIME})
set(CPACK_RPM_QUV_RUNTIME_PACKAGE_SUMMARY "${quv_runtime_summary}")
set(CPACK_RPM_QUV_RUNTIME_PACKAGE_DESCRIPTION "${quv_long_description}\n${quv_runtime_holds}")
set(CPACK_RPM_QUV_DEVELOPMENT_PACKAGE_NAME ${QUV_RPM_DEVEL})
set(CPACK_RPM_QUV_DEVELOPMENT_PACKAGE_SUMMARY "${quv_development_summary}")
set(CPACK_RPM_QUV_DEVELOPMENT_PACKAGE_DESCRIPTION "${quv_long_description}\n${quv_development_holds}")
set(CPACK_RPM_QUV_DEVELOPMENT_PACKAGE_REQUIRES "${QUV_RPM_RUNTIME}%{?_isa} = ${PROJECT_VERSION}-${QUV_PACKAGE_RELEASE}")
set(CPACK_RPM_QUV_STATIC_PACKAGE_NAME ${QUV_RPM_STATIC})
set(CPACK_RPM_QUV_STATIC_PACKAGE_SUMMARY "${quv_static_summary}")
set(CPACK_RPM_QUV_STATIC_PACKAGE_DESCRIPTION "${quv_long_description}\n${quv_static_holds}")
set(CPACK_RPM_QUV_STATIC_PACKAGE_REQUIRES "${QUV_RPM_DEVEL}%{?_isa} = ${PROJECT_VERSION}-${QUV_PACKAGE_RELEASE}")
# Directories that the system already owns.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/licenses /usr/share/man /usr/share/man/man3
                                                  /usr/${CMAKE_INSTALL_LIBDIR}/cmake /usr/${CMAKE_INSTALL_LIBDIR}/pkgconfig /usr/include)
# rpmbuild stamps the packages with SOURCE_DATE_EPOCH too: the build time,
# the host and every file's time.
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${CPACK_PACKAGE_CONTACT}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
%define source_date_epoch_from_changelog 0")
set(quv_rpm_changelog ${PROJECT_BINARY_DIR}/rpm/changelog)

set(QUV_SOURCE_DATE_RFC2822 "")
if(QUV_PACKAGE_DEBIAN OR QUV_PACKAGE_RPM)
  # The time of the release, by the rule that the source tarball follows
  # too.
  execute_process(
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/source-date.sh ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE QUV_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "packaging/source-date.sh gives no time for this release (${status})")
  endif()
  # Read by cpack: it stamps what it writes with SOURCE_DATE_EPOCH from
  # its environment.
  set(QUV_CPACK_PROJECT_CONFIG ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
  file(WRITE ${QUV_CPACK_PROJECT_CONFIG} "set(ENV{SOURCE_DATE_EPOCH} ${QUV_SOURCE_DATE_EPOCH})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${QUV_CPACK_PROJECT_CONFIG})
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH too.
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${QUV_SOURCE_DATE_EPOCH})
  string(TIMESTAMP QUV_SOURCE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(TIMESTAMP quv_rpm_date "%a %b %d %Y" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
endif()

if(QUV_PACKAGE_DEBIAN)
  set(quv_deb_doc ${PROJECT_BINARY_DIR}/debian/doc)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.Debian.in ${quv_deb_doc}/changelog.Debian @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${quv_deb_doc}/changelog COPYONLY)
  quv_gzip(${quv_deb_doc}/changelog.Debian)
  quv_gzip(${quv_deb_doc}/changelog)
  foreach(component package IN ZIP_LISTS CPACK_COMPONENTS_ALL quv_deb_packages)
    # Each package has its copyright file and both changelogs (Debian
    # policy 12.7).
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${quv_deb_doc}/changelog.Debian.gz
                  ${quv_deb_doc}/changelog.gz DESTINATION ${QUV_INSTALL_DATAROOTDIR}/doc/${package}
            COMPONENT ${component})
    # Each warning lintian is told to keep quiet about, with its reason.
    configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/${package}.lintian-overrides
                   ${PROJECT_BINARY_DIR}/debian/${package}.lintian-overrides @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/debian/${package}.lintian-overrides
            DESTINATION ${QUV_INSTALL_DATAROOTDIR}/lintian/overrides
            RENAME ${package}
            COMPONENT ${component})
  endforeach()
  include(${PROJECT_SOURCE_DIR}/packaging/dist-target.cmake)
endif()

if(QUV_PACKAGE_RPM)
  # Each package has the licence in /usr/share/licenses/<package>
  # (%license) and the changelog in its documentation.
  foreach(component package IN ZIP_LISTS CPACK_COMPONENTS_ALL quv_rpm_packages)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${QUV_INSTALL_DATAROOTDIR}/licenses/${package}
            COMPONENT ${component})
    install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${QUV_INSTALL_DATAROOTDIR}/doc/${package}
            COMPONENT ${component})
    string(TOUPPER ${component} upper)
    set(CPACK_RPM_${upper}_USER_FILELIST "%license /usr/share/licenses/${package}/LICENSE"
                                         "%doc /usr/share/doc/${package}/CHANGELOG.md")
  endforeach()
  file(WRITE ${quv_rpm_changelog}
       "* ${quv_rpm_date} ${CPACK_PACKAGE_CONTACT} - ${PROJECT_VERSION}-${QUV_PACKAGE_RELEASE}\n"
       "- Packages of quv ${PROJECT_VERSION}, built with CPack from the upstream sources as they stand;\n"
       "  see CHANGELOG.md for what quv itself changed.\n")
  set(CPACK_RPM_CHANGELOG_FILE ${quv_rpm_changelog})
endif()

# The source tarball is packaging/source-tarball.sh's, not CPack's.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
