# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Emscripten's programs under node, whichever way the build was set up
# (emcmake or a toolchain file), on the node that is installed:
#
#   - emcmake hands ctest node with --experimental-wasm-threads, which
#     node 20 refuses: it is dropped;
#   - Emscripten's loader, under a node with fetch (18 and later), tries
#     to fetch the .wasm file as a URL: --no-experimental-fetch;
#   - em++ runs node on Emscripten's own tools when it links, which need
#     Debian's acorn (/usr/share/nodejs): NODE_PATH names it for every
#     link, this build's and its nested projects' (through the toolchain
#     file that they are given).
#
# Sets CMAKE_CROSSCOMPILING_EMULATOR, CMAKE_<LANG>_LINKER_LAUNCHER and
# quv_toolchain_extra, for the nested projects' toolchain file.

set(quv_node ${CMAKE_CROSSCOMPILING_EMULATOR})
list(REMOVE_ITEM quv_node --experimental-wasm-threads)
if(NOT quv_node)
  find_program(QUV_NODE NAMES node nodejs)
  if(NOT QUV_NODE)
    quv_missing(node nodejs -DBUILD_TESTING=OFF)
  endif()
  set(quv_node ${QUV_NODE})
endif()
list(GET quv_node 0 quv_node_program)
execute_process(COMMAND ${quv_node_program} --no-experimental-fetch -e 0 RESULT_VARIABLE quv_node_status
                OUTPUT_QUIET ERROR_QUIET)
if(quv_node_status EQUAL 0 AND NOT "--no-experimental-fetch" IN_LIST quv_node)
  list(APPEND quv_node --no-experimental-fetch)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${quv_node})

set(quv_toolchain_extra "")
# On the host, not in the sysroot that the toolchain confines searches to.
find_path(QUV_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(QUV_NODE_MODULES)
  foreach(lang C CXX)
    set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${QUV_NODE_MODULES})
    string(APPEND quv_toolchain_extra "set(CMAKE_${lang}_LINKER_LAUNCHER [==[${CMAKE_${lang}_LINKER_LAUNCHER}]==])\n")
  endforeach()
endif()
message(STATUS "quv: Emscripten's programs run under ${CMAKE_CROSSCOMPILING_EMULATOR}")
