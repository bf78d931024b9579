# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Build settings for quv's own targets, set per target: how its
# libraries are built, and the warnings and sanitizers for everything.

set(QUV_SANITIZE
    ""
    CACHE STRING "Comma-separated -fsanitize= list for quv's own targets (empty: none)")
option(QUV_SANITIZE_IMPLICIT_CONVERSION "Also sanitize implicit conversions in the library" OFF)

# quv_target_options(<target> [LIBRARY])
function(quv_target_options target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LIBRARY" "" "")
  set(gnu_like "$<OR:$<COMPILE_LANG_AND_ID:C,GNU,Clang>,$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>>")
  target_compile_options(
    ${target}
    PRIVATE
      "$<${gnu_like}:-Wall;-Wextra;-Wpedantic;-Wconversion;-Wsign-conversion;-Wshadow>")
  if(QUV_SANITIZE)
    set(flags -fsanitize=${QUV_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(arg_LIBRARY AND QUV_SANITIZE_IMPLICIT_CONVERSION)
      list(APPEND flags -fsanitize=implicit-conversion)
    endif()
    target_compile_options(${target} PRIVATE ${flags})
    target_link_options(${target} PRIVATE ${flags})
  endif()
endfunction()

# quv_library_options(<target>): how a library of the project is built.
# The benchmark's reference library uses it too, so that both are built,
# and called, the same way.
function(quv_library_options target)
  target_compile_features(${target} PRIVATE cxx_std_17)
  set_target_properties(
    ${target}
    PROPERTIES CXX_EXTENSIONS OFF
               POSITION_INDEPENDENT_CODE ON
               CXX_VISIBILITY_PRESET hidden
               VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Calls between the library's own exported functions bind inside the
    # library, so quv_serial_le and quv_serial_ge inline their callees
    # rather than calling them through the PLT.  Interposing one of the
    # six does not change what the others return.
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    # The unit uses nothing from the C++ runtime: record no dependency on
    # it, and refuse undefined symbols.
    target_link_options(${target} PRIVATE LINKER:--as-needed)
    # The build's own paths stay out of the objects and the debug
    # information, so that a build at another path gives the same bytes.
    # The link needs them too: with -flto (as Fedora builds) the debug
    # information is written there, and names the folder of the link.
    set(prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    target_compile_options(${target} PRIVATE ${prefix_maps})
    target_link_options(${target} PRIVATE ${prefix_maps})
    if(WIN32)
      # A DLL's header holds the time of the link unless told otherwise.
      target_link_options(${target} PRIVATE LINKER:--no-insert-timestamp)
    elseif(NOT APPLE)
      # What distributions' hardening checks ask of a shared object:
      # read-only relocations, bound at load, a stack that is not
      # executable, and a build-id.
      target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack
                          LINKER:--build-id=sha1)
      # A DLL cannot have undefined symbols; on ELF, refuse them too.
      if(NOT QUV_SANITIZE)
        target_link_options(${target} PRIVATE LINKER:-z,defs)
      endif()
    endif()
  endif()
endfunction()
