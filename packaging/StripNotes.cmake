# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged tree: takes the .comment and .note sections out of the programs,
# as Debian's own strip step does.
find_program(STRIP_PROGRAM strip REQUIRED)
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program ${programs})
  execute_process(COMMAND ${STRIP_PROGRAM} --remove-section=.comment --remove-section=.note
                          ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
