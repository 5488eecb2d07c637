# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what a user gets there: the programs and
# their versions, the help, the manual pages, the desktop entry, the plan type, the icons and
# the software-centre data, each valid for the tool that reads it.
# cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -DVERSION=<x.y> -P InstallTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(problems "")
set(expected
    bin/kavelund bin/kavelund-calc
    share/kavelund/help/index.html share/kavelund/help/index.en.html
    share/man/man1/kavelund.1.gz share/man/man1/kavelund-calc.1.gz
    share/man/ru/man1/kavelund.1.gz share/man/ru/man1/kavelund-calc.1.gz
    share/applications/org.example.kavelund.desktop
    share/mime/packages/kavelund.xml
    share/metainfo/org.example.kavelund.metainfo.xml
    share/icons/hicolor/scalable/apps/kavelund.svg
    share/doc/kavelund/copyright)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kavelund.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    string(APPEND problems "missing: ${f}\n")
  endif()
endforeach()

# Both programs answer without a display.
foreach(program kavelund kavelund-calc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM ${PREFIX}/bin/${program} --version
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${program} ${VERSION}\n")
    string(APPEND problems "${program} --version: ${rc} '${out}' ${err}\n")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM
                        ${PREFIX}/bin/kavelund --help
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--version")
  string(APPEND problems "kavelund --help: ${rc} '${out}' ${err}\n")
endif()

# Each file passes the checker its readers use; a missing checker is skipped.
macro(check tool)
  find_program(checker NAMES ${tool} NO_CACHE)
  if(checker)
    execute_process(COMMAND ${checker} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
      string(APPEND problems "${tool} ${ARGN}: ${rc}\n${out}${err}\n")
    endif()
  endif()
  unset(checker)
endmacro()
check(desktop-file-validate ${PREFIX}/share/applications/org.example.kavelund.desktop)
check(appstreamcli validate --no-net --pedantic ${PREFIX}/share/metainfo/org.example.kavelund.metainfo.xml)
foreach(page man1/kavelund man1/kavelund-calc ru/man1/kavelund ru/man1/kavelund-calc)
  check(man --warnings -E UTF-8 -l ${PREFIX}/share/man/${page}.1.gz)
endforeach()
# And on a terminal that is not UTF-8: ASCII for the English pages, KOI8-R for the Russian.
foreach(page man1/kavelund man1/kavelund-calc)
  check(man --warnings -E ascii -l ${PREFIX}/share/man/${page}.1.gz)
endforeach()
foreach(page ru/man1/kavelund ru/man1/kavelund-calc)
  check(man --warnings -E KOI8-R -l ${PREFIX}/share/man/${page}.1.gz)
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}") # the tree stays for a look
endif()
file(REMOVE_RECURSE ${PREFIX})
