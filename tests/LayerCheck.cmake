# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check itself: a tree with an include from model/ up into tools/ must fail it, with
# a message naming both files, as must one from model/ into platform/qt/; the same tree without
# those includes must pass.
set(tree ${WORK}/src)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/tools/Tool.h "#pragma once\n#include \"model/Plan.h\"\n")
file(WRITE ${tree}/platform/qt/QtThing.h "#pragma once\n#include \"platform/Seam.h\"\n")
file(WRITE ${tree}/model/Plan.h "#pragma once\n#include <vector>\n#include \"platform/Seam.h\"\n")
file(WRITE ${tree}/model/Plan.cpp "#include \"model/Plan.h\"\n  #  include \"tools/Tool.h\"\n")
set(run ${CMAKE_COMMAND} -DSRC=${tree} -DLAYERS=${LAYERS} -P ${CHECK})
execute_process(COMMAND ${run} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "src/model/Plan.cpp includes src/tools/Tool.h")
  message(FATAL_ERROR "an include of a higher layer passed the check:\n${err}")
endif()
# The Qt side of the seam is above the core, though beside the seam in the tree.
file(WRITE ${tree}/model/Plan.cpp "#include \"platform/qt/QtThing.h\"\n")
execute_process(COMMAND ${run} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "src/model/Plan.cpp includes src/platform/qt/QtThing.h")
  message(FATAL_ERROR "an include of the Qt side from the core passed the check:\n${err}")
endif()
file(WRITE ${tree}/model/Plan.cpp "#include \"model/Plan.h\"\n")
execute_process(COMMAND ${run} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a tree that keeps to its layers failed the check:\n${err}")
endif()
