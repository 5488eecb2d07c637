# SPDX-License-Identifier: GPL-3.0-or-later
# Every option kavelund-calc --help names is described in both manual pages and in the help.
# cmake -DCALC=<kavelund-calc> -DSRC=<source folder> -P DocumentedOptions.cmake
execute_process(COMMAND ${CALC} --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kavelund-calc --help: ${rc}")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${usage}")
list(REMOVE_DUPLICATES options)
set(problems "")
foreach(doc man/en/kavelund-calc.1 man/ru/kavelund-calc.1 src/app/help/index.html
            src/app/help/index.en.html)
  file(READ ${SRC}/${doc} text)
  string(REPLACE "\\-" "-" text "${text}") # roff's minus signs
  foreach(option ${options})
    string(FIND "${text}" "${option}" at)
    if(at EQUAL -1)
      string(APPEND problems "${doc} lacks ${option}\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
