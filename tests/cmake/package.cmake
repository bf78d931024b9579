# The Debian packages: CPack builds them into a scratch folder, they are
# checked there (fields, lintian), unpacked into an empty root, and the
# C and C++ consumers are built and run against that root alone.

quv_find_program(QUV_DPKG_DEB dpkg-deb dpkg -DQUV_PACKAGE_DEBIAN=OFF)
quv_find_program(QUV_LINTIAN lintian lintian -DQUV_PACKAGE_DEBIAN=OFF)

set(quv_deb_dir ${CMAKE_CURRENT_BINARY_DIR}/debs)
get_filename_component(quv_cmake_bin ${CMAKE_COMMAND} DIRECTORY)

add_test(NAME package.build COMMAND ${quv_cmake_bin}/cpack -G DEB --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B
                                    ${quv_deb_dir})
add_test(NAME package.check COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/package.sh ${quv_deb_dir} ${QUV_DEB_VERSION})
# The same consumers as install.consume (tests/cmake/consume.cmake), of
# the unpacked root instead of an install of this build.
add_test(NAME package.consume COMMAND ${CMAKE_COMMAND} ${quv_consume_args}
                                      -DINSTALLED_PREFIX=${quv_deb_dir}/root${CMAKE_INSTALL_PREFIX} -DSYSROOT=${quv_deb_dir}/root
                                      -DWORK_DIR=${quv_deb_dir}/consume -P
                                      ${CMAKE_CURRENT_SOURCE_DIR}/consumer/consume.cmake)

set_tests_properties(package.build PROPERTIES FIXTURES_SETUP quv_debs)
set_tests_properties(package.check PROPERTIES FIXTURES_SETUP quv_root FIXTURES_REQUIRED quv_debs)
set_tests_properties(package.consume PROPERTIES FIXTURES_REQUIRED "quv_debs;quv_root")
set_tests_properties(package.check PROPERTIES ENVIRONMENT "DPKG_DEB=${QUV_DPKG_DEB};LINTIAN=${QUV_LINTIAN}")
set_tests_properties(package.build package.check package.consume PROPERTIES LABELS package RUN_SERIAL ON)
