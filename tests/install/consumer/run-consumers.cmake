# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: install a built quv into WORK_DIR/prefix, then build
# and run the consumer programs against it: C++ through find_package, C
# through pkg-config, and a library of the user's own that uses quv and
# must not export the six.  Then once more against the source tree
# through add_subdirectory.  Cross builds use the same toolchain file and
# run the programs under the same emulator.
#
# With INSTALLED_PREFIX, quv is already installed there (from a package,
# say): nothing is built or installed, and only the consumers of an
# installed quv run.  SYSROOT is then the root that the package was
# unpacked into, whose own paths quv.pc names.
#
# STATIC_BUILD=ON says that QUV_BINARY_DIR holds a static quv.  With
# STATIC=ON the quv used is not QUV_BINARY_DIR's but a static one, and
# with OUTSIDE_PREFIX=ON a shared one installed to absolute library, include
# and package directories outside its prefix (as Nix and Guix lay an
# install out); either is configured and built here from QUV_SOURCE_DIR
# with the same compilers and the install directories LIBDIR and
# INCLUDEDIR.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)
# Each program ends with the checker's line, which quv_judge() judges.
include(${CMAKE_CURRENT_LIST_DIR}/../../conformance/judge.cmake)

string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
if(INSTALLED_PREFIX)
  set(prefix ${INSTALLED_PREFIX})
else()
  set(prefix ${WORK_DIR}/prefix)
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# With a multi-config generator the build of BUILD_TYPE is in a folder
# of that name: --config picks it, and built() finds what it made.
quv_config_args(config_args "${BUILD_TYPE}")

# The build's own flags (a distribution's among them) for everything built
# here, and LDFLAGS for programs alone (a sanitizer's runtime).
set(configure_args
    -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_SHARED_LINKER_FLAGS=${SHARED_LINKER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS} ${LDFLAGS}")
if(TOOLCHAIN_FILE)
  list(APPEND configure_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
set(consumer_dir ${CMAKE_CURRENT_LIST_DIR})
set(artefact ${consumer_dir}/../../artefact/artefact.sh)
if(WINDOWS)
  set(ENV{FORMAT} PE)
  set(exe .exe)
  set(plugin_name libplugin.dll)
else()
  set(ENV{FORMAT} ELF)
  set(exe "")
  set(plugin_name libplugin.so)
endif()
set(ENV{OBJDUMP} ${OBJDUMP})
set(ENV{READELF} ${READELF})

if(STATIC OR OUTSIDE_PREFIX)
  set(QUV_BINARY_DIR ${WORK_DIR}/quv)
  set(quv_args -DBUILD_TESTING=OFF)
  if(STATIC)
    list(APPEND quv_args -DBUILD_SHARED_LIBS=OFF)
    set(STATIC_BUILD ON)
  endif()
  if(OUTSIDE_PREFIX)
    # Outside the build tree too, which may lie in the source tree: CMake
    # refuses an installed include directory in either.
    if(DEFINED ENV{TMPDIR})
      set(outside $ENV{TMPDIR})
    else()
      set(outside /tmp)
    endif()
    string(RANDOM LENGTH 12 suffix)
    set(outside ${outside}/quv-outside-${suffix})
    set(LIBDIR ${outside}/lib)
    set(INCLUDEDIR ${outside}/include)
    list(APPEND quv_args -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=${prefix})
  endif()
  quv_run(${CMAKE_COMMAND} -S ${QUV_SOURCE_DIR} -B ${QUV_BINARY_DIR} ${configure_args} ${quv_args}
      -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DCMAKE_INSTALL_INCLUDEDIR=${INCLUDEDIR})
  quv_run(${CMAKE_COMMAND} --build ${QUV_BINARY_DIR} ${config_args})
endif()
if(STATIC_BUILD)
  set(expect -DEXPECT_STATIC=ON)
  set(c_expect -DEXPECT_STATIC)
endif()
if(NOT INSTALLED_PREFIX)
  quv_run(${CMAKE_COMMAND} --install ${QUV_BINARY_DIR} --prefix ${prefix} ${config_args})
endif()
if(IS_ABSOLUTE "${LIBDIR}")
  set(libdir_path ${LIBDIR})
else()
  set(libdir_path ${prefix}/${LIBDIR})
endif()

if(WINDOWS AND NOT STATIC_BUILD)
  # The DLL is a run-time file, beside the programs; the import library
  # is what -lquv finds.
  foreach(file ${prefix}/bin/libquv-1.dll ${libdir_path}/libquv.dll.a)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "the install tree has no ${file}")
    endif()
  endforeach()
endif()
# Where the programs find the DLLs under wine.
set(ENV{WINEPATH} "${prefix}/bin;${WORK_DIR}/add_subdirectory/quv/src")

function(built dir name out)
  if(BUILD_TYPE AND EXISTS ${dir}/${BUILD_TYPE}/${name})
    set(${out}
        ${dir}/${BUILD_TYPE}/${name}
        PARENT_SCOPE)
  else()
    set(${out}
        ${dir}/${name}
        PARENT_SCOPE)
  endif()
endfunction()

# A user's library that links quv in must export its own function only.
function(check_plugin dir)
  built(${dir} ${plugin_name} plugin)
  built(${dir} plugin_main${exe} main)
  if(NOT EXISTS ${plugin})
    message(FATAL_ERROR "the plugin was not built: no ${plugin}")
  endif()
  quv_run(sh ${artefact} no-reexport ${plugin})
  quv_judge(PROGRAM ${main} EMULATOR ${EMULATOR})
endfunction()

# C++ through find_package, from the installed prefix.  A cross
# toolchain confines package searches to the target's root, where the
# scratch prefix is not, so there the package directory is named, as it
# is for a package outside its prefix, and for a libdir that this host's
# CMake does not search (lib64, which Debian's leaves out).
if(TOOLCHAIN_FILE OR OUTSIDE_PREFIX OR NOT LIBDIR MATCHES "^lib(/|$)")
  set(find_args -Dquv_DIR=${libdir_path}/cmake/quv)
else()
  set(find_args -DCMAKE_PREFIX_PATH=${prefix})
endif()
quv_run(${CMAKE_COMMAND} -S ${consumer_dir} -B ${WORK_DIR}/find_package ${configure_args} ${find_args} ${expect})
quv_run(${CMAKE_COMMAND} --build ${WORK_DIR}/find_package ${config_args})
built(${WORK_DIR}/find_package consumer${exe} program)
quv_judge(PROGRAM ${program} EMULATOR ${EMULATOR})
check_plugin(${WORK_DIR}/find_package)

# C++ through add_subdirectory of the source tree, in the same link mode,
# which the parent asks for.
if(NOT INSTALLED_PREFIX AND NOT OUTSIDE_PREFIX)
  if(STATIC_BUILD)
    set(subdirectory_args -DBUILD_SHARED_LIBS=OFF)
  else()
    set(subdirectory_args -DBUILD_SHARED_LIBS=ON)
  endif()
  quv_run(${CMAKE_COMMAND} -S ${consumer_dir} -B ${WORK_DIR}/add_subdirectory ${configure_args}
      -DQUV_SOURCE_DIR=${QUV_SOURCE_DIR} ${subdirectory_args} ${expect})
  quv_run(${CMAKE_COMMAND} --build ${WORK_DIR}/add_subdirectory ${config_args})
  built(${WORK_DIR}/add_subdirectory consumer${exe} program)
  quv_judge(PROGRAM ${program} EMULATOR ${EMULATOR})
  check_plugin(${WORK_DIR}/add_subdirectory)
endif()

# A parent that vendors quv with add_subdirectory, asks for nothing, and
# installs its program: quv is linked in statically, and the installed
# program runs with no environment at all.  (Native builds, where it can
# run without an emulator.)
if(NOT INSTALLED_PREFIX AND NOT OUTSIDE_PREFIX AND NOT STATIC AND NOT EMULATOR)
  set(vendored ${WORK_DIR}/vendored)
  quv_run(${CMAKE_COMMAND} -S ${consumer_dir} -B ${vendored} ${configure_args} -DQUV_SOURCE_DIR=${QUV_SOURCE_DIR}
      -DEXPECT_STATIC=ON -DINSTALL_CONSUMER=ON)
  quv_run(${CMAKE_COMMAND} --build ${vendored} ${config_args})
  quv_run(${CMAKE_COMMAND} --install ${vendored} --prefix ${vendored}/prefix ${config_args})
  file(GLOB_RECURSE quv_installed ${vendored}/prefix/*quv*)
  if(quv_installed)
    message(FATAL_ERROR "the parent's install holds quv's files: ${quv_installed}")
  endif()
  quv_judge(PROGRAM ${vendored}/prefix/bin/consumer${exe} EMULATOR env -i)
endif()

# C through pkg-config (with --static for a static quv), with the header
# and with the caller's own declarations, and the user's library again.
if(NOT PKG_CONFIG)
  message(FATAL_ERROR "pkg-config not found")
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${libdir_path}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
if(SYSROOT)
  # The paths quv.pc names are the root's; pkg-config would drop them as
  # the system's own, and then finds nothing of quv's.
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${SYSROOT})
  set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
  set(ENV{PKG_CONFIG_ALLOW_SYSTEM_LIBS} 1)
endif()
if(STATIC_BUILD)
  set(pkg_config_static --static)
endif()
execute_process(
  COMMAND ${PKG_CONFIG} ${pkg_config_static} --cflags --libs quv
  OUTPUT_VARIABLE flags
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${PKG_CONFIG} --variable=libdir quv
  OUTPUT_VARIABLE libdir
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# pkg-config escapes spaces; the run-time path wants the path itself.
string(REPLACE "\\ " " " libdir "${libdir}")
if(SYSROOT AND NOT libdir MATCHES "^${SYSROOT}")
  string(PREPEND libdir ${SYSROOT})
endif()
message(STATUS "pkg-config ${pkg_config_static} --cflags --libs quv: ${flags}")
separate_arguments(flags UNIX_COMMAND "${flags}")
# LDFLAGS are for programs (a sanitizer's runtime goes into them alone).
separate_arguments(ldflags UNIX_COMMAND "${LDFLAGS}")
set(dir ${WORK_DIR}/pkg-config)
set(rpath)
if(NOT WINDOWS)
  set(rpath -Wl,-rpath,${libdir} -Wl,-rpath,${dir})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvWarnings.cmake)
set(cflags -std=c99 ${QUV_WARNINGS} -Werror ${c_expect} -I${consumer_dir}/../..)
foreach(variant header own)
  set(defines)
  if(variant STREQUAL "own")
    set(defines -DOWN_DECLARATIONS)
  endif()
  set(program ${dir}/${variant}${exe})
  file(MAKE_DIRECTORY ${dir})
  quv_run(${C_COMPILER} ${cflags} ${defines} ${consumer_dir}/consumer.c -o ${program} ${flags} ${ldflags} ${rpath})
  quv_judge(PROGRAM ${program} EMULATOR ${EMULATOR})
endforeach()
set(plugin ${dir}/${plugin_name})
quv_run(${C_COMPILER} ${cflags} -fPIC -fvisibility=hidden -shared ${consumer_dir}/plugin.c -o ${plugin} ${flags} ${rpath})
quv_run(${C_COMPILER} ${cflags} ${consumer_dir}/plugin_main.c -o ${dir}/plugin_main${exe} ${plugin} ${ldflags} ${rpath})
check_plugin(${dir})

if(OUTSIDE_PREFIX)
  file(REMOVE_RECURSE ${outside})
endif()
