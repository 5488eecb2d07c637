# SPDX-License-Identifier: GPL-3.0-or-later
# The release's date and commit, for the package's change log and the software-centre data:
# SOURCE_DATE_EPOCH when set (scripts/package sets it from the last commit), else the last
# commit's date, else today. Two builds of one commit thus carry the same dates.
set(KAVELUND_COMMIT "")
set(release_epoch "$ENV{SOURCE_DATE_EPOCH}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%h
                  OUTPUT_VARIABLE KAVELUND_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(release_epoch STREQUAL "")
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH; the names of days and months are spelled out here
# because the change log wants English ones whatever the locale.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT release_epoch STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${release_epoch}")
endif()
string(TIMESTAMP KAVELUND_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP day "%d" UTC)
string(TIMESTAMP weekday "%w" UTC)
string(TIMESTAMP month "%m" UTC)
string(TIMESTAMP year_time "%Y %H:%M:%S" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
set(days Sun Mon Tue Wed Thu Fri Sat)
list(GET days ${weekday} weekday)
math(EXPR month "${month} - 1")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET months ${month} month)
set(KAVELUND_RELEASE_DATE_RFC2822 "${weekday}, ${day} ${month} ${year_time} +0000")
if(KAVELUND_COMMIT STREQUAL "")
  set(KAVELUND_RELEASE_SOURCE "")
else()
  set(KAVELUND_RELEASE_SOURCE " from commit ${KAVELUND_COMMIT}")
endif()
