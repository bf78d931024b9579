# GoogleTest: the installed package when it fits the target, otherwise
# built here from the sources (Debian's googletest package), as for
# cross builds.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
endif()

function(quv_build_googletest)
  if(NOT EXISTS "${QUV_GTEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest for this target: install it, or set QUV_GTEST_SOURCE_DIR "
                        "to its sources (Debian: the googletest package, /usr/src/googletest)")
  endif()
  set(BUILD_SHARED_LIBS OFF)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${QUV_GTEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endfunction()

if(NOT TARGET GTest::gtest_main)
  quv_build_googletest()
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
