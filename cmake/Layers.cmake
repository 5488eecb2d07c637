# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of src/, lowest first, and the build step that keeps every include pointing down.
# A file may include headers of its own layer and of the layers before it in this list; an
# include of a later layer fails the build, naming both files. The Qt side of the toolkit seam
# lies just below the two front ends that use it, so no layer under them reaches Qt through it.
set(KAVELUND_LAYERS platform model layout view tools report cad session platform/qt app cli)

function(kavelund_layer_check)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  string(REPLACE ";" "," layers "${KAVELUND_LAYERS}")
  set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src -DLAYERS=${layers}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
            ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
    COMMENT "Checking that includes keep to the layers" VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
endfunction()
