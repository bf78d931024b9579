# Install into a scratch prefix, then build and run small programs outside
# this project against the installed tree (find_package and pkg-config)
# and against the source tree (add_subdirectory).

if(QUV_SANITIZE)
  set(quv_consumer_ldflags -fsanitize=${QUV_SANITIZE})
endif()
find_program(QUV_PKG_CONFIG pkg-config)

add_test(
  NAME install.consume
  COMMAND
    ${CMAKE_COMMAND} -DQUV_BINARY_DIR=${PROJECT_BINARY_DIR} -DQUV_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consume -DGENERATOR=${CMAKE_GENERATOR}
    -DTOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
    "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DC_COMPILER=${CMAKE_C_COMPILER}
    -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DPKG_CONFIG=${QUV_PKG_CONFIG} "-DLDFLAGS=${quv_consumer_ldflags}"
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/consumer/consume.cmake)
set_tests_properties(install.consume PROPERTIES LABELS install)
