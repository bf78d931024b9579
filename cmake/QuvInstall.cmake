# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Install and export rules for quv: the libraries, the headers, a CMake
# package exporting quv::quv_shared and quv::quv_static (and quv::quv,
# cmake/quvConfig.cmake.in), and a pkg-config file for both.

include(CMakePackageConfigHelpers)

# quv_gzip(<file>): write <file>.gz beside it, as distributions compress
# manual pages and changelogs.  -n leaves out the name and the time, so
# the same file gives the same bytes.  Done at configure time: the files
# compressed are configured or are configure dependencies themselves.
function(quv_gzip file)
  find_program(QUV_GZIP gzip REQUIRED)
  execute_process(COMMAND ${QUV_GZIP} -9 -n -c ${file} OUTPUT_FILE ${file}.gz RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed (${rc}) on ${file}")
  endif()
endfunction()

# The install directories, from GNUInstallDirs.  One given as an absolute
# path under the prefix (Fedora's -DCMAKE_INSTALL_LIBDIR=/usr/lib64) is
# taken relative to the prefix: it names the same place, and the install
# stays relocatable, to another --prefix or a DESTDIR.  One elsewhere (a
# Nix or Guix output of its own) is kept as it is.  (file(RELATIVE_PATH)
# normalises both paths; its answer leaves the prefix with "..", or is
# absolute on another Windows drive.)
foreach(dir BINDIR LIBDIR INCLUDEDIR DATAROOTDIR MANDIR DOCDIR)
  set(QUV_INSTALL_${dir} "${CMAKE_INSTALL_${dir}}")
  if(IS_ABSOLUTE "${QUV_INSTALL_${dir}}")
    file(RELATIVE_PATH quv_relative "${CMAKE_INSTALL_PREFIX}" "${QUV_INSTALL_${dir}}")
    if(quv_relative STREQUAL "")
      set(QUV_INSTALL_${dir} .)
    elseif(NOT IS_ABSOLUTE "${quv_relative}" AND NOT quv_relative STREQUAL ".." AND NOT quv_relative MATCHES "^\\.\\./")
      set(QUV_INSTALL_${dir} "${quv_relative}")
    endif()
  endif()
endforeach()

set(QUV_CMAKE_DIR "${QUV_INSTALL_LIBDIR}/cmake/quv")

# Each kind of library has an export file of its own, so that the shared
# and the static library, installed into one prefix in either order, are
# both found: quv-shared-targets.cmake and quv-static-targets.cmake.
foreach(target ${QUV_LIBRARY_TARGETS})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(kind shared)
  else()
    set(kind static)
  endif()
  # In the RPMs the static library has a package of its own.
  if(kind STREQUAL "static" AND QUV_PACKAGE_RPM)
    set(archive_component quv_static)
  else()
    set(archive_component quv_development)
  endif()
  install(
    TARGETS ${target}
    EXPORT quv-${kind}-targets
    LIBRARY DESTINATION ${QUV_INSTALL_LIBDIR}
            COMPONENT quv_runtime
            NAMELINK_COMPONENT quv_development
    ARCHIVE DESTINATION ${QUV_INSTALL_LIBDIR} COMPONENT ${archive_component}
    RUNTIME DESTINATION ${QUV_INSTALL_BINDIR} COMPONENT quv_runtime
    INCLUDES
    DESTINATION ${QUV_INSTALL_INCLUDEDIR})
  # The export file goes with its library: it names the file.
  if(kind STREQUAL "static")
    set(export_component ${archive_component})
  else()
    set(export_component quv_development)
  endif()
  install(
    EXPORT quv-${kind}-targets
    NAMESPACE quv::
    DESTINATION ${QUV_CMAKE_DIR}
    COMPONENT ${export_component})
endforeach()
install(FILES ${QUV_PUBLIC_HEADERS} DESTINATION ${QUV_INSTALL_INCLUDEDIR}/quv COMPONENT quv_development)
if(QUV_MSVC_IMPORT_LIB)
  install(FILES ${QUV_MSVC_IMPORT_LIB} DESTINATION ${QUV_INSTALL_LIBDIR} COMPONENT quv_development)
endif()

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/quvConfig.cmake.in ${PROJECT_BINARY_DIR}/quvConfig.cmake
  INSTALL_DESTINATION ${QUV_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quvConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quvConfig.cmake ${PROJECT_BINARY_DIR}/quvConfigVersion.cmake
        DESTINATION ${QUV_CMAKE_DIR} COMPONENT quv_development)

# quv.pc names absolute directories, as distributions expect: from /usr
# it gives -lquv alone, for pkg-config leaves the system's own directories
# out.  (A prefix taken from ${pcfiledir} would keep them in.)  So it is
# written as it is installed, with the prefix of that install, so that
# cmake --install --prefix and CPack get their own: configured from a
# template of this build straight into its place (under DESTDIR, where one
# is given), with the template's mode, 0644, and named in the install
# manifest as file(INSTALL) names what it installs.  Nothing of the
# install is written into the build tree.
set(QUV_PC_PREFIX "@QUV_PC_PREFIX@")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${QUV_INSTALL_${dir}}")
    set(QUV_PC_${dir} "${QUV_INSTALL_${dir}}")
  else()
    set(QUV_PC_${dir} "\${prefix}/${QUV_INSTALL_${dir}}")
  endif()
endforeach()
# One quv.pc serves the shared and the static library: a static link
# (pkg-config --static) gets QUV_STATIC, as quv::quv_static hands it on.
set(QUV_PC_CFLAGS_PRIVATE "-DQUV_STATIC")
# pkg-config splits its fields at spaces unless they are escaped.
foreach(dir LIBDIR INCLUDEDIR)
  string(REPLACE " " "\\ " QUV_PC_${dir} "${QUV_PC_${dir}}")
endforeach()
# The template is 0644 whatever the source file's mode (a checkout made
# with umask 002 has 0664), for configure_file gives its output its
# input's mode, and CMake 3.18's configure_file cannot be told another.
configure_file(${PROJECT_SOURCE_DIR}/cmake/quv.pc.in ${PROJECT_BINARY_DIR}/CMakeFiles/quv-pc/quv.pc.in @ONLY)
file(COPY ${PROJECT_BINARY_DIR}/CMakeFiles/quv-pc/quv.pc.in DESTINATION ${PROJECT_BINARY_DIR}/pkgconfig
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(quv_pc_template ${PROJECT_BINARY_DIR}/pkgconfig/quv.pc.in)
if(IS_ABSOLUTE "${QUV_INSTALL_LIBDIR}")
  set(quv_pc_destination "${QUV_INSTALL_LIBDIR}/pkgconfig")
else()
  set(quv_pc_destination "\${CMAKE_INSTALL_PREFIX}/${QUV_INSTALL_LIBDIR}/pkgconfig")
endif()
# DESTDIR goes before the destination as file(INSTALL) puts it, a Windows
# drive letter left out.
install(
  CODE "string(REPLACE \" \" \"\\\\ \" QUV_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
set(quv_pc_file \"${quv_pc_destination}/quv.pc\")
if(NOT \"\$ENV{DESTDIR}\" STREQUAL \"\")
  string(REGEX REPLACE \"^[A-Za-z]:\" \"\" quv_pc_file \"\${quv_pc_file}\")
  set(quv_pc_file \"\$ENV{DESTDIR}\${quv_pc_file}\")
endif()
message(STATUS \"Installing: \${quv_pc_file}\")
configure_file(\"${quv_pc_template}\" \"\${quv_pc_file}\" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${quv_pc_file}\")"
  COMPONENT quv_development)

# The licence and the changelog; packages have their own layout for these
# (packaging/QuvPackage.cmake).
if(NOT QUV_PACKAGE_DEBIAN AND NOT QUV_PACKAGE_RPM)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${QUV_INSTALL_DOCDIR}
          COMPONENT quv_development)
endif()

# The manual pages.
if(NOT WIN32)
  add_subdirectory(${PROJECT_SOURCE_DIR}/man ${PROJECT_BINARY_DIR}/man)
endif()
