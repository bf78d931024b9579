# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Nested projects: the CMake projects that the tests (and the dist target)
# configure and build themselves, with what they must share with this
# build.
#
# The build writes that once per configuration, with quv_write_context(),
# into a context file: <build>/quv-context-<config>.cmake, which
# QUV_CONTEXT names (with $<CONFIG> in it, for add_test and
# add_custom_command).  A cmake -P script takes it as -DQUV_CONTEXT=<file>
# and its own switches; including this file reads it, and gives the
# script the variables below and the functions quv_configure, quv_build,
# quv_install and quv_built.  A script may change a variable before it
# configures (another C compiler, more flags).
#
#   QUV_GENERATOR, QUV_BUILD_TYPE, QUV_TOOLCHAIN_FILE (empty: none)
#   QUV_C_COMPILER, QUV_CXX_COMPILER, QUV_C_FLAGS, QUV_CXX_FLAGS,
#   QUV_SHARED_LINKER_FLAGS, QUV_EXE_LINKER_FLAGS
#   QUV_EMULATOR       the command that runs the target's programs (a list)
#   QUV_SANITIZE       the sanitizers this build is built with
#   QUV_SOURCE_DIR, QUV_BINARY_DIR
#   QUV_LIBRARY_TYPE   SHARED_LIBRARY or STATIC_LIBRARY
#   QUV_WINDOWS        ON for a Windows target
#   QUV_INSTALL_LIBDIR, QUV_INSTALL_INCLUDEDIR
#   QUV_PREFIX         the scratch prefix that the fixture quv_prefix
#                      installs this build into (tests/CMakeLists.txt)
#   QUV_READELF, QUV_OBJDUMP, QUV_PKG_CONFIG
set(quv_context_variables
    QUV_GENERATOR
    QUV_BUILD_TYPE
    QUV_TOOLCHAIN_FILE
    QUV_C_COMPILER
    QUV_CXX_COMPILER
    QUV_C_FLAGS
    QUV_CXX_FLAGS
    QUV_SHARED_LINKER_FLAGS
    QUV_EXE_LINKER_FLAGS
    QUV_EMULATOR
    QUV_SANITIZE
    QUV_SOURCE_DIR
    QUV_BINARY_DIR
    QUV_LIBRARY_TYPE
    QUV_WINDOWS
    QUV_INSTALL_LIBDIR
    QUV_INSTALL_INCLUDEDIR
    QUV_PREFIX
    QUV_READELF
    QUV_OBJDUMP
    QUV_PKG_CONFIG)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(QUV_CONTEXT ${PROJECT_BINARY_DIR}/quv-context-$<CONFIG>.cmake)

  # quv_write_context(): write the context file of this build, from the
  # variables where it is called (QUV_TOOLCHAIN_FILE and QUV_PREFIX, where
  # they are set, and CMake's own).
  function(quv_write_context)
    if(NOT DEFINED QUV_TOOLCHAIN_FILE)
      set(QUV_TOOLCHAIN_FILE "${CMAKE_TOOLCHAIN_FILE}")
    endif()
    set(QUV_GENERATOR "${CMAKE_GENERATOR}")
    set(QUV_BUILD_TYPE "$<CONFIG>")
    foreach(name C_COMPILER CXX_COMPILER C_FLAGS CXX_FLAGS SHARED_LINKER_FLAGS EXE_LINKER_FLAGS READELF OBJDUMP)
      set(QUV_${name} "${CMAKE_${name}}")
    endforeach()
    set(QUV_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}")
    set(QUV_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
    set(QUV_BINARY_DIR "${PROJECT_BINARY_DIR}")
    get_target_property(QUV_LIBRARY_TYPE quv TYPE)
    set(QUV_WINDOWS "${WIN32}")
    find_program(QUV_PKG_CONFIG pkg-config)
    set(content "")
    foreach(var ${quv_context_variables})
      set(value "${${var}}")
      if(value MATCHES "-NOTFOUND$")
        set(value "")
      endif()
      string(APPEND content "set(${var} [==[${value}]==])\n")
    endforeach()
    file(GENERATE OUTPUT ${QUV_CONTEXT} CONTENT "${content}")
  endfunction()
  return()
endif()

# A -P script: read the context.
if(NOT QUV_CONTEXT OR NOT EXISTS "${QUV_CONTEXT}")
  message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -DQUV_CONTEXT=<the build's quv-context-<config>.cmake>")
endif()
include(${QUV_CONTEXT})

# quv_run([STRICT] <command> [<arg>...]): run a command and stop the
# script, naming the command, if it fails; with STRICT, if it warns too.
function(quv_run)
  set(command ${ARGV})
  if(ARGV0 STREQUAL "STRICT")
    list(POP_FRONT command)
    execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${out}")
    if(rc EQUAL 0 AND out MATCHES "CMake Warning|warning:")
      set(rc "warned")
    endif()
  else()
    execute_process(COMMAND ${command} RESULT_VARIABLE rc)
  endif()
  if(NOT rc EQUAL 0)
    list(JOIN command " " command)
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

# quv_configure(<source> <build> [STRICT] [TOOLCHAIN <file>] [<arg>...]):
# configure a nested project with this build's generator, and the
# settings of quv_cache_args().
function(quv_configure source build)
  cmake_parse_arguments(PARSE_ARGV 2 arg "STRICT" "TOOLCHAIN" "")
  set(toolchain "")
  if(arg_TOOLCHAIN)
    set(toolchain TOOLCHAIN ${arg_TOOLCHAIN})
  endif()
  quv_cache_args(args ${toolchain})
  set(strict "")
  if(arg_STRICT)
    set(strict STRICT)
  endif()
  quv_run(${strict} ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${QUV_GENERATOR} ${args} ${arg_UNPARSED_ARGUMENTS})
endfunction()

# quv_cache_args(<var> [TOOLCHAIN <file>]): the -D settings of a nested
# project: this build's build type, and its toolchain, compilers and flags;
# with TOOLCHAIN, for another target, whose toolchain file alone says what
# to build with.
function(quv_cache_args var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TOOLCHAIN" "")
  set(args -DCMAKE_BUILD_TYPE=${QUV_BUILD_TYPE})
  if(arg_TOOLCHAIN)
    list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${arg_TOOLCHAIN})
  else()
    if(QUV_TOOLCHAIN_FILE)
      list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${QUV_TOOLCHAIN_FILE})
    endif()
    foreach(lang C CXX)
      if(QUV_${lang}_COMPILER)
        list(APPEND args -DCMAKE_${lang}_COMPILER=${QUV_${lang}_COMPILER})
      endif()
    endforeach()
    list(APPEND args "-DCMAKE_C_FLAGS=${QUV_C_FLAGS}" "-DCMAKE_CXX_FLAGS=${QUV_CXX_FLAGS}"
         "-DCMAKE_SHARED_LINKER_FLAGS=${QUV_SHARED_LINKER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${QUV_EXE_LINKER_FLAGS}")
  endif()
  set(${var}
      ${args}
      PARENT_SCOPE)
endfunction()

# quv_build(<build> [STRICT] [<arg>...]): build it, of QUV_BUILD_TYPE (the
# arguments go to cmake --build: --target <target>, say).
function(quv_build build)
  set(args ${ARGN})
  set(strict "")
  if(ARGV1 STREQUAL "STRICT")
    set(strict STRICT)
    list(POP_FRONT args)
  endif()
  quv_config_args(config)
  quv_run(${strict} ${CMAKE_COMMAND} --build ${build} ${config} ${args})
endfunction()

# quv_install(<build> <prefix>): install it into the prefix.
function(quv_install build prefix)
  quv_config_args(config)
  quv_run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix} ${config})
endfunction()

# quv_config_args(<var>): "--config QUV_BUILD_TYPE", which a multi-config
# build needs to pick the configuration; nothing where there is no build
# type.
function(quv_config_args var)
  set(${var}
      ""
      PARENT_SCOPE)
  if(QUV_BUILD_TYPE)
    set(${var}
        --config ${QUV_BUILD_TYPE}
        PARENT_SCOPE)
  endif()
endfunction()

# quv_built(<var> <build> <name>...): the file that the build made under
# one of the names, wherever in the build tree it is (a multi-config
# build puts it in a folder of the build type's name, a Windows DLL goes
# to bin/); a fatal error where there is none.
function(quv_built var build)
  set(patterns "")
  foreach(name ${ARGN})
    list(APPEND patterns ${build}/${name})
  endforeach()
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${patterns})
  list(FILTER found EXCLUDE REGEX "/CMakeFiles/")
  if(QUV_BUILD_TYPE)
    set(of_type ${found})
    list(FILTER of_type INCLUDE REGEX "/${QUV_BUILD_TYPE}/")
    if(of_type)
      set(found ${of_type})
    endif()
  endif()
  if(NOT found)
    list(JOIN ARGN " or " names)
    message(FATAL_ERROR "the build in ${build} made no ${names}")
  endif()
  list(GET found 0 file)
  set(${var}
      ${file}
      PARENT_SCOPE)
endfunction()
