# The layers the build keeps apart: the game library and the check scene compile without
# SDL's or pixman's headers, and the sources keep to their layers.
set(LAYER_CHECK "${CMAKE_CURRENT_LIST_DIR}/check-layers.cmake")
set(LAYER_PROBES "${TANTRUM_TEST_OUTPUT_DIR}/layer-probes")
add_test(NAME layers.game_cannot_include_sdl
         COMMAND ${CMAKE_COMMAND} -DMODE=compile -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DCOMPILE_COMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
                 -DTARGET_DIR=src/action -DCONTROL_HEADER=action/view/components/gameview/Engine.hpp
                 -DOUT_DIR=${LAYER_PROBES}/game -P ${LAYER_CHECK})
add_test(NAME layers.check_scene_cannot_include_sdl
         COMMAND ${CMAKE_COMMAND} -DMODE=compile -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DCOMPILE_COMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
                 -DTARGET_DIR=src/platform/check -DCONTROL_HEADER=platform/display/Stage.hpp
                 -DOUT_DIR=${LAYER_PROBES}/check -P ${LAYER_CHECK})
add_test(NAME layers.sources_keep_to_their_layers
         COMMAND ${CMAKE_COMMAND} -DMODE=headers -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${LAYER_CHECK})
