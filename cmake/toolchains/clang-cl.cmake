# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 64-bit Windows the MSVC way, built on Linux without Visual Studio or a
# Windows SDK: clang-cl, the cl-compatible driver that Visual Studio also
# ships, for x86_64-pc-windows-msvc, and LLVM's lld-link (Debian's
# clang-tools and lld), of the LLVM of the clang installed
# (cmake/QuvLLVM.cmake).  The library needs nothing but clang's own
# <stdint.h>, so it is compiled freestanding, and the DLL is linked with
# no C runtime and no entry point.  Its programs run under wine.
# QUV_MSVC_TARGET: i686-pc-windows-msvc for 32-bit x86.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT QUV_MSVC_TARGET)
  set(QUV_MSVC_TARGET x86_64-pc-windows-msvc)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUV_MSVC_TARGET)
if(QUV_MSVC_TARGET MATCHES "^i.86-")
  set(CMAKE_SYSTEM_PROCESSOR X86)
else()
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../QuvLLVM.cmake)
quv_llvm_program(QUV_CLANG_CL clang-cl)
quv_llvm_program(QUV_LLD_LINK lld-link)
if(NOT QUV_CLANG_CL OR NOT QUV_LLD_LINK)
  message(FATAL_ERROR "clang-cl or lld-link not found: install Debian's clang, clang-tools and lld")
endif()
set(CMAKE_C_COMPILER ${QUV_CLANG_CL})
set(CMAKE_CXX_COMPILER ${QUV_CLANG_CL})
set(CMAKE_C_COMPILER_TARGET ${QUV_MSVC_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QUV_MSVC_TARGET})
set(CMAKE_LINKER ${QUV_LLD_LINK})
quv_llvm_program(QUV_LLVM_RC llvm-rc)
quv_llvm_program(QUV_LLVM_MT llvm-mt)
if(QUV_LLVM_RC)
  set(CMAKE_RC_COMPILER ${QUV_LLVM_RC})
endif()
if(QUV_LLVM_MT)
  set(CMAKE_MT ${QUV_LLVM_MT})
endif()

# /clang: hands an option to clang itself; /GS- asks for no security
# cookie from the C runtime there is not.
set(CMAKE_C_FLAGS_INIT "/clang:-ffreestanding /GS-")
set(CMAKE_CXX_FLAGS_INIT "/clang:-ffreestanding /GS-")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "/NODEFAULTLIB /NOENTRY")
set(CMAKE_EXE_LINKER_FLAGS_INIT "/NODEFAULTLIB")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# Nothing of the SDK's import libraries either (kernel32.lib and the
# rest, which CMake names for every MSVC link).
set(CMAKE_C_STANDARD_LIBRARIES
    ""
    CACHE STRING "Libraries linked into every C program and DLL")
set(CMAKE_CXX_STANDARD_LIBRARIES
    ""
    CACHE STRING "Libraries linked into every C++ program and DLL")
