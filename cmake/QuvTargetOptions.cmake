# Warnings and sanitizers for quv's own targets, set per target.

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
