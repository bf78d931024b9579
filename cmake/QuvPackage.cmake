# Packages, through CPack: Debian packages named as a distribution names
# them (the runtime after the SONAME, libquv1, and libquv-dev), and a
# source release.
#
# QUV_PACKAGE_DEBIAN lays the install out for the Debian packages: each
# package gets its own copyright file and changelogs under
# share/doc/<package>, and the manual pages are compressed.  The package
# preset turns it on, with the prefix /usr.

set(QUV_DEB_RUNTIME libquv${PROJECT_VERSION_MAJOR})
set(QUV_DEB_DEV libquv-dev)
set(QUV_DEB_RELEASE 1)
set(QUV_DEB_VERSION ${PROJECT_VERSION}-${QUV_DEB_RELEASE})

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME quv)
set(CPACK_PACKAGE_VENDOR "The quv developers")
set(CPACK_PACKAGE_CONTACT "The quv developers <dev@quv.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package has a synopsis of its own, the first line of its
# description; an empty summary keeps CPack from putting the project's
# in front of it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# Debian packages, one for each install component.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL quv_runtime quv_development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUV_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The extended description, in lines of fewer than 80 characters.
string(
  CONCAT
  quv_deb_long_description
  "quv compares 32-bit serial numbers, unsigned counters that count up and\n"
  "wrap from 0xFFFFFFFF back to 0, by serial number arithmetic as RFC 1982\n"
  "defines it. Two values exactly 2^31 apart, which the RFC leaves undefined,\n"
  "are neither earlier nor later. Six functions with a plain C ABI keep no\n"
  "state, allocate nothing, cannot fail and give the same answer on every\n"
  "processor.\n"
  ".\n")

set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_NAME ${QUV_DEB_RUNTIME})
# CPack has no setting for Multi-Arch: the field is written on the line
# after Section.  The package test reads it back from both packages.
set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_SECTION "libs\nMulti-Arch: same")
set(CPACK_DEBIAN_QUV_RUNTIME_DESCRIPTION "RFC 1982 serial number comparison - shared library\n\
${quv_deb_long_description}This package holds the shared library.")
set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/symbols.in ${PROJECT_BINARY_DIR}/debian/symbols @ONLY)
# ldconfig runs from a trigger, as distributions do it today.  CPack
# would write maintainer scripts that call it; these do nothing instead.
set(CPACK_DEBIAN_QUV_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/triggers ${PROJECT_BINARY_DIR}/debian/symbols
    ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)

set(CPACK_DEBIAN_QUV_DEVELOPMENT_PACKAGE_NAME ${QUV_DEB_DEV})
set(CPACK_DEBIAN_QUV_DEVELOPMENT_PACKAGE_SECTION "libdevel\nMulti-Arch: same")
set(CPACK_DEBIAN_QUV_DEVELOPMENT_DESCRIPTION "RFC 1982 serial number comparison - development files\n\
${quv_deb_long_description}This package holds the header, the CMake package, the pkg-config file and\n\
the manual pages.")
set(CPACK_DEBIAN_QUV_DEVELOPMENT_PACKAGE_DEPENDS "${QUV_DEB_RUNTIME} (= ${QUV_DEB_VERSION})")

# The source release: the tree as committed, without build trees or
# anything a build or an editor leaves.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quv-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" quv_source_regex "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${quv_source_regex}/\\.git(/|$)" "^${quv_source_regex}/build/"
                              "^${quv_source_regex}/out/" "^${quv_source_regex}/CMakeUserPresets\\.json$" "~$" "\\.swp$")

if(QUV_PACKAGE_DEBIAN)
  set(quv_deb_doc ${PROJECT_BINARY_DIR}/debian/doc)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.Debian.in ${quv_deb_doc}/changelog.Debian @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${quv_deb_doc}/changelog COPYONLY)
  quv_gzip(${quv_deb_doc}/changelog.Debian)
  quv_gzip(${quv_deb_doc}/changelog)
  foreach(component quv_runtime quv_development)
    if(component STREQUAL "quv_runtime")
      set(package ${QUV_DEB_RUNTIME})
    else()
      set(package ${QUV_DEB_DEV})
    endif()
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${quv_deb_doc}/changelog.Debian.gz
            DESTINATION ${QUV_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
    # Each warning lintian is told to keep quiet about, with its reason.
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/${package}.lintian-overrides
            DESTINATION ${QUV_INSTALL_DATAROOTDIR}/lintian/overrides
            RENAME ${package}
            COMPONENT ${component})
  endforeach()
  install(FILES ${quv_deb_doc}/changelog.gz DESTINATION ${QUV_INSTALL_DATAROOTDIR}/doc/${QUV_DEB_DEV}
          COMPONENT quv_development)
endif()

include(CPack)
