# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# quv_source_date_epoch(<var>): the time that a release of this tree is
# stamped with, in seconds since 1970, so that every build of one commit
# gives the same bytes.  In order:
#   - SOURCE_DATE_EPOCH from the environment, as distributions set it;
#   - the time of the last commit, in a git checkout of this tree;
#   - packaging/source-date-epoch, into which git archive writes that same
#     time (the source tarball has no .git);
#   - the date of the newest release in CHANGELOG.md, at midnight UTC.
function(quv_source_date_epoch var)
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(${var}
        $ENV{SOURCE_DATE_EPOCH}
        PARENT_SCOPE)
    return()
  endif()
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE rc
      ERROR_QUIET)
    if(rc EQUAL 0 AND epoch MATCHES "^[0-9]+$")
      set(${var}
          ${epoch}
          PARENT_SCOPE)
      return()
    endif()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source-date-epoch epoch LIMIT_COUNT 1)
  if(epoch MATCHES "^[0-9]+$")
    set(${var}
        ${epoch}
        PARENT_SCOPE)
    return()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release REGEX "^## [0-9]+\\.[0-9]+\\.[0-9]+ - [0-9-]+$" LIMIT_COUNT 1)
  if(NOT release MATCHES " - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "no date for this release: set SOURCE_DATE_EPOCH")
  endif()
  # Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR mp "(${m} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR epoch "${days} * 86400")
  set(${var}
      ${epoch}
      PARENT_SCOPE)
endfunction()
