# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Build settings for quv's own targets, set per target: how its
# libraries are built, and the warnings and sanitizers for everything.
# A flag goes only to a compiler or linker that takes it, by what the
# compiler and the platform are: options of the GNU-style driver (gcc,
# clang, not cl or clang-cl) to it alone, the ELF linker's options to ELF
# links alone.  (Gated, not tried: a try_compile for each would cost every
# configure, and the install tests configure quv many times over.)

include(${CMAKE_CURRENT_LIST_DIR}/QuvWarnings.cmake)

# GNU-style drivers: GCC, and Clang unless it is clang-cl.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
  set(QUV_GNU_DRIVER ON)
else()
  set(QUV_GNU_DRIVER OFF)
endif()
# The kind of binary the linker writes, which decides its options and
# whether quv knows shared libraries to work: ELF, MACHO or PE, by the
# platform and by what the compiler made when CMake tried it; empty for
# anything else (WebAssembly, and any system quv does not know).
if(WIN32 OR CYGWIN)
  set(QUV_BINARY_FORMAT PE)
elseif(APPLE)
  set(QUV_BINARY_FORMAT MACHO)
elseif(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  set(QUV_BINARY_FORMAT ELF)
else()
  set(QUV_BINARY_FORMAT "")
endif()
# No operating system: no shared libraries, no unwinder, nobody to read
# the tables it would need.
if(CMAKE_SYSTEM_NAME STREQUAL "Generic")
  set(QUV_BARE_METAL ON)
else()
  set(QUV_BARE_METAL OFF)
endif()

# quv_target_options(<target> [LIBRARY])
function(quv_target_options target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LIBRARY" "" "")
  # The front end decides the spelling: -W for a GNU-style driver, /W4
  # for cl and clang-cl, whose -Wall is every warning there is.
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:${lang}>:/W4>)
    elseif(CMAKE_${lang}_COMPILER_ID MATCHES "GNU|Clang")
      target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:${lang}>:${QUV_WARNINGS}>")
    endif()
  endforeach()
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
  # C++11 is all the code needs; a newer default of the compiler is kept.
  target_compile_features(${target} PRIVATE cxx_std_11)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  # Position-independent wherever code can be: AVR has no such code, and
  # its compiler warns of -fPIC.
  if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "avr")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT QUV_GNU_DRIVER)
    return()
  endif()

  # The build's own paths stay out of the objects and the debug
  # information, so that a build at another path gives the same bytes.
  # The link needs them too: with -flto (as Fedora builds) the debug
  # information is written there, and names the folder of the link.
  # -ffile-prefix-map came with GCC 8 and Clang 10; before them (avr-gcc
  # 5.4) the debug map alone.
  if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 8)
     OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 10)
     OR (CMAKE_CXX_COMPILER_ID STREQUAL "AppleClang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 12))
    set(prefix_map -fdebug-prefix-map)
  else()
    set(prefix_map -ffile-prefix-map)
  endif()
  set(prefix_maps ${prefix_map}=${PROJECT_SOURCE_DIR}=. ${prefix_map}=${PROJECT_BINARY_DIR}=.)
  target_compile_options(${target} PRIVATE ${prefix_maps})

  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^s390")
    # GCC schedules IBM Z code before register allocation too.  From GCC
    # 14 on, that first pass leaves the constant 1 of lt, gt, le and ge
    # to a stack slot, which the allocator then reads by load on
    # condition from memory (mvhi, loch): a frame and a store in a leaf.
    # Without the pass the constant stays in a register (lhi, locr), as
    # with GCC 12, whose functions keep their length either way.
    target_compile_options(${target} PRIVATE -fno-schedule-insns)
  endif()

  if(QUV_BARE_METAL)
    # Six leaf functions that cannot throw, with nothing on the target to
    # unwind them: the archive holds their code alone.
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-unwind-tables -fno-asynchronous-unwind-tables)
  endif()

  if(NOT type STREQUAL "SHARED_LIBRARY")
    return()
  endif()
  target_link_options(${target} PRIVATE ${prefix_maps})
  if(QUV_BINARY_FORMAT STREQUAL "ELF" OR QUV_BINARY_FORMAT STREQUAL "PE")
    # Calls between the library's own exported functions bind inside the
    # library, so quv_serial_le and quv_serial_ge inline their callees
    # rather than calling them through the PLT.  Interposing one of the
    # six does not change what the others return.  (Mach-O binds them
    # inside the library already, and clang there calls the flag unused;
    # other formats quv does not build shared.)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
  if(QUV_BINARY_FORMAT STREQUAL "PE")
    # A DLL's header holds the time of the link unless told otherwise.
    target_link_options(${target} PRIVATE LINKER:--no-insert-timestamp)
  elseif(QUV_BINARY_FORMAT STREQUAL "ELF")
    # The unit uses nothing from the C++ runtime: record no dependency on
    # it.  And what distributions' hardening checks ask of an ELF shared
    # object: read-only relocations, bound at load, a stack that is not
    # executable, and a build-id.
    target_link_options(${target} PRIVATE LINKER:--as-needed LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack
                        LINKER:--build-id=sha1)
    # A DLL cannot have undefined symbols; on ELF, refuse them too.
    if(NOT QUV_SANITIZE)
      target_link_options(${target} PRIVATE LINKER:-z,defs)
    endif()
  endif()
endfunction()
