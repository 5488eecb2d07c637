# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the program has no English translation: lupdate brings a copy of the
# .ts up to date with the code, and every message of the copy must be translated.
# cmake -DLUPDATE=<lupdate> -DTS=<kavelund_en.ts> -DSRC=<src folder> -DCOPY=<scratch .ts>
#       "-DOPTIONS=<lupdate options>" -P Translations.cmake
configure_file(${TS} ${COPY} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SRC} -ts ${COPY}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${rc}\n${out}${err}")
endif()
file(READ ${COPY} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${ts}")
if(missing)
  list(LENGTH missing n)
  string(REGEX REPLACE "[ \t\r\n]*<translation type=\"unfinished\"" "" missing "${missing}")
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "${n} texts have no English translation (cmake --build BUILD --target "
                      "update_translations, then translate them in ${TS}):\n${missing}")
endif()
file(REMOVE ${COPY})
