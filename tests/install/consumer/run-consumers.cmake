# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# cmake -P script: build and run the consumer programs against an
# installed quv: C++ through find_package, C through pkg-config, and a
# library of the user's own that uses quv and must not export the six.
# Then once more against the source tree through add_subdirectory.  Cross
# builds use the same toolchain file and run the programs under the same
# emulator.
#
# -D: QUV_CONTEXT (cmake/QuvRun.cmake), WORK_DIR, and one of:
#   (none)        this build, as the fixture quv_prefix installed it in
#                 QUV_PREFIX;
#   BUILD=static  a static quv, or BUILD=outside_prefix, a shared one
#                 installed to absolute library, include and package
#                 directories outside its prefix (as Nix and Guix lay an
#                 install out): either configured and built here from
#                 QUV_SOURCE_DIR with the same compilers, and installed
#                 into WORK_DIR/prefix;
#   ROOT=<dir>    quv unpacked from a package into <dir>, whose own paths
#                 quv.pc names, installed in <dir>/usr with its library
#                 directory LIBDIR (default: this build's): only the
#                 consumers of an installed quv run.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/QuvRun.cmake)
# Each program ends with the checker's line, which quv_judge() judges.
include(${CMAKE_CURRENT_LIST_DIR}/../../conformance/judge.cmake)

set(EMULATOR ${QUV_EMULATOR})
set(prefix ${QUV_PREFIX})
if(ROOT)
  set(prefix ${ROOT}/usr)
elseif(BUILD)
  set(prefix ${WORK_DIR}/prefix)
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# The build's own flags (a distribution's among them) for everything built
# here, and a sanitizer's runtime for programs.
if(QUV_SANITIZE)
  set(LDFLAGS -fsanitize=${QUV_SANITIZE})
  string(APPEND QUV_EXE_LINKER_FLAGS " ${LDFLAGS}")
endif()
set(consumer_dir ${CMAKE_CURRENT_LIST_DIR})
set(artefact ${consumer_dir}/../../artefact/artefact.sh)
if(QUV_WINDOWS)
  set(ENV{FORMAT} PE)
  set(exe .exe)
  set(plugin_name libplugin.dll)
else()
  set(ENV{FORMAT} ELF)
  set(exe "")
  set(plugin_name libplugin.so)
endif()
set(ENV{OBJDUMP} ${QUV_OBJDUMP})
set(ENV{READELF} ${QUV_READELF})

set(install_libdir ${QUV_INSTALL_LIBDIR})
if(LIBDIR)
  set(install_libdir ${LIBDIR})
endif()
set(install_includedir ${QUV_INSTALL_INCLUDEDIR})
if(BUILD)
  set(QUV_BINARY_DIR ${WORK_DIR}/quv)
  if(BUILD STREQUAL "static")
    set(quv_args -DBUILD_SHARED_LIBS=OFF)
    set(QUV_LIBRARY_TYPE STATIC_LIBRARY)
  elseif(BUILD STREQUAL "outside_prefix")
    # Outside the build tree too, which may lie in the source tree: CMake
    # refuses an installed include directory in either.
    if(DEFINED ENV{TMPDIR})
      set(outside $ENV{TMPDIR})
    else()
      set(outside /tmp)
    endif()
    string(RANDOM LENGTH 12 suffix)
    set(outside ${outside}/quv-outside-${suffix})
    set(install_libdir ${outside}/lib)
    set(install_includedir ${outside}/include)
    set(quv_args -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=${prefix})
  else()
    message(FATAL_ERROR "BUILD is static or outside_prefix, not '${BUILD}'")
  endif()
  quv_configure(${QUV_SOURCE_DIR} ${QUV_BINARY_DIR} -DBUILD_TESTING=OFF ${quv_args} -DCMAKE_INSTALL_LIBDIR=${install_libdir}
                -DCMAKE_INSTALL_INCLUDEDIR=${install_includedir})
  quv_build(${QUV_BINARY_DIR})
  quv_install(${QUV_BINARY_DIR} ${prefix})
endif()
if(QUV_LIBRARY_TYPE STREQUAL "STATIC_LIBRARY")
  set(STATIC_BUILD ON)
  set(expect -DEXPECT_STATIC=ON)
  set(c_expect -DEXPECT_STATIC)
endif()
if(IS_ABSOLUTE "${install_libdir}")
  set(libdir_path ${install_libdir})
else()
  set(libdir_path ${prefix}/${install_libdir})
endif()

if(QUV_WINDOWS AND NOT STATIC_BUILD)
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

# A user's library that links quv in must export its own function only.
function(check_plugin dir)
  quv_built(plugin ${dir} ${plugin_name})
  quv_built(main ${dir} plugin_main${exe})
  quv_run(sh ${artefact} no-reexport ${plugin})
  quv_judge(PROGRAM ${main} EMULATOR ${EMULATOR})
endfunction()

# C++ through find_package, from the installed prefix.  A cross
# toolchain confines package searches to the target's root, where the
# scratch prefix is not, so there the package directory is named, as it
# is for a package outside its prefix, and for a libdir that this host's
# CMake does not search (lib64, which Debian's leaves out).
if(QUV_TOOLCHAIN_FILE OR IS_ABSOLUTE "${install_libdir}" OR NOT install_libdir MATCHES "^lib(/|$)")
  set(find_args -Dquv_DIR=${libdir_path}/cmake/quv)
else()
  set(find_args -DCMAKE_PREFIX_PATH=${prefix})
endif()
quv_configure(${consumer_dir} ${WORK_DIR}/find_package ${find_args} ${expect})
quv_build(${WORK_DIR}/find_package)
quv_built(program ${WORK_DIR}/find_package consumer${exe})
quv_judge(PROGRAM ${program} EMULATOR ${EMULATOR})
check_plugin(${WORK_DIR}/find_package)

# C++ through add_subdirectory of the source tree, in the same link mode,
# which the parent asks for.
if(NOT ROOT AND NOT BUILD STREQUAL "outside_prefix")
  if(STATIC_BUILD)
    set(subdirectory_args -DBUILD_SHARED_LIBS=OFF)
  else()
    set(subdirectory_args -DBUILD_SHARED_LIBS=ON)
  endif()
  quv_configure(${consumer_dir} ${WORK_DIR}/add_subdirectory -DQUV_SOURCE_DIR=${QUV_SOURCE_DIR} ${subdirectory_args}
                ${expect})
  quv_build(${WORK_DIR}/add_subdirectory)
  quv_built(program ${WORK_DIR}/add_subdirectory consumer${exe})
  quv_judge(PROGRAM ${program} EMULATOR ${EMULATOR})
  check_plugin(${WORK_DIR}/add_subdirectory)
endif()

# A parent that vendors quv with add_subdirectory, asks for nothing, and
# installs its program: quv is linked in statically, and the installed
# program runs with no environment at all.  (Native builds, where it can
# run without an emulator.)
if(NOT ROOT AND NOT BUILD AND NOT EMULATOR)
  set(vendored ${WORK_DIR}/vendored)
  quv_configure(${consumer_dir} ${vendored} -DQUV_SOURCE_DIR=${QUV_SOURCE_DIR} -DEXPECT_STATIC=ON -DINSTALL_CONSUMER=ON)
  quv_build(${vendored})
  quv_install(${vendored} ${vendored}/prefix)
  file(GLOB_RECURSE quv_installed ${vendored}/prefix/*quv*)
  if(quv_installed)
    message(FATAL_ERROR "the parent's install holds quv's files: ${quv_installed}")
  endif()
  quv_judge(PROGRAM ${vendored}/prefix/bin/consumer${exe} EMULATOR env -i)
endif()

# C through pkg-config (with --static for a static quv), with the header
# and with the caller's own declarations, and the user's library again.
if(NOT QUV_PKG_CONFIG)
  message(FATAL_ERROR "pkg-config not found")
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${libdir_path}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
if(ROOT)
  # The paths quv.pc names are the root's; pkg-config would drop them as
  # the system's own, and then finds nothing of quv's.
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ROOT})
  set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
  set(ENV{PKG_CONFIG_ALLOW_SYSTEM_LIBS} 1)
endif()
if(STATIC_BUILD)
  set(pkg_config_static --static)
endif()
execute_process(
  COMMAND ${QUV_PKG_CONFIG} ${pkg_config_static} --cflags --libs quv
  OUTPUT_VARIABLE flags
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${QUV_PKG_CONFIG} --variable=libdir quv
  OUTPUT_VARIABLE libdir
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# pkg-config escapes spaces; the run-time path wants the path itself.
string(REPLACE "\\ " " " libdir "${libdir}")
if(ROOT AND NOT libdir MATCHES "^${ROOT}")
  string(PREPEND libdir ${ROOT})
endif()
message(STATUS "pkg-config ${pkg_config_static} --cflags --libs quv: ${flags}")
separate_arguments(flags UNIX_COMMAND "${flags}")
# LDFLAGS are for programs (a sanitizer's runtime goes into them alone).
separate_arguments(ldflags UNIX_COMMAND "${LDFLAGS}")
set(dir ${WORK_DIR}/pkg-config)
set(rpath)
if(NOT QUV_WINDOWS)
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
  quv_run(${QUV_C_COMPILER} ${cflags} ${defines} ${consumer_dir}/consumer.c -o ${program} ${flags} ${ldflags} ${rpath})
  quv_judge(PROGRAM ${program} EMULATOR ${EMULATOR})
endforeach()
set(plugin ${dir}/${plugin_name})
quv_run(${QUV_C_COMPILER} ${cflags} -fPIC -fvisibility=hidden -shared ${consumer_dir}/plugin.c -o ${plugin} ${flags} ${rpath})
quv_run(${QUV_C_COMPILER} ${cflags} ${consumer_dir}/plugin_main.c -o ${dir}/plugin_main${exe} ${plugin} ${ldflags} ${rpath})
check_plugin(${dir})

if(outside)
  file(REMOVE_RECURSE ${outside})
endif()
