# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# quv_run(<command> [<arg>...]): run a command from a cmake -P script and
# stop the script, naming the command, if it fails.
function(quv_run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(JOIN ARGV " " command)
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

# quv_config_args(<var> <build type>): "--config <build type>" for
# cmake --build and --install, which a multi-config build needs to pick
# the configuration; nothing where no build type is given.
function(quv_config_args var build_type)
  if(build_type)
    set(${var}
        --config ${build_type}
        PARENT_SCOPE)
  else()
    set(${var}
        ""
        PARENT_SCOPE)
  endif()
endfunction()
