# Install and export rules for quv: the library, its header, a CMake
# package exporting quv::quv, and a pkg-config file.

include(CMakePackageConfigHelpers)

# quv_gzip(<file>): write <file>.gz beside it, as distributions compress
# manual pages and changelogs.  -n leaves out the name and the time, so
# the same file gives the same bytes.  Done at configure time: the files
# compressed are configured or are configure dependencies themselves.
function(quv_gzip file)
  find_program(QUV_GZIP gzip REQUIRED)
  execute_process(COMMAND ${QUV_GZIP} -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(QUV_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/quv")

install(
  TARGETS quv
  EXPORT quvTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          COMPONENT quv_runtime
          NAMELINK_COMPONENT quv_development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT quv_development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT quv_runtime
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT quv_development)

install(
  EXPORT quvTargets
  NAMESPACE quv::
  DESTINATION ${QUV_CMAKE_DIR}
  COMPONENT quv_development)

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/quvConfig.cmake.in ${PROJECT_BINARY_DIR}/quvConfig.cmake
  INSTALL_DESTINATION ${QUV_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quvConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/quvConfig.cmake ${PROJECT_BINARY_DIR}/quvConfigVersion.cmake
        DESTINATION ${QUV_CMAKE_DIR} COMPONENT quv_development)

# The .pc file finds its prefix relative to itself, so that the tree can
# be installed with --prefix or DESTDIR and still be used where it lands.
set(QUV_PC_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(IS_ABSOLUTE "${QUV_PC_DIR}")
  set(QUV_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH QUV_PC_UP "/prefix/${QUV_PC_DIR}" "/prefix")
  string(REGEX REPLACE "/$" "" QUV_PC_UP "${QUV_PC_UP}")
  set(QUV_PC_PREFIX "\${pcfiledir}/${QUV_PC_UP}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(QUV_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(QUV_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
# quv.pc hands on the same definitions as quv::quv (QUV_STATIC for a
# static library, none for a shared one).
get_target_property(quv_definitions quv INTERFACE_COMPILE_DEFINITIONS)
set(QUV_PC_CFLAGS "")
if(quv_definitions)
  foreach(definition ${quv_definitions})
    string(APPEND QUV_PC_CFLAGS " -D${definition}")
  endforeach()
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/quv.pc.in ${PROJECT_BINARY_DIR}/quv.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quv.pc DESTINATION ${QUV_PC_DIR} COMPONENT quv_development)

# The licence and the changelog; Debian packages have their own layout
# for these (cmake/QuvPackage.cmake).
if(NOT QUV_PACKAGE_DEBIAN)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT quv_development)
endif()

# The manual pages.
if(NOT WIN32)
  add_subdirectory(${PROJECT_SOURCE_DIR}/man ${PROJECT_BINARY_DIR}/man)
endif()
