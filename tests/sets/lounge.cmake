# The lounge off screen through tiva-replay: walking, a talk, the prompts, the pause menu,
# the help and the rest screen. Screenshots go to build/artifacts.
if(TARGET tiva-replay)
  file(GLOB TIVA_LOUNGE_REPLAYS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/lounge*.replay)
  foreach(script ${TIVA_LOUNGE_REPLAYS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${name}_replay
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/lounge_replay.sh
              $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data ${script} ${CMAKE_BINARY_DIR}/artifacts)
    set_tests_properties(${name}_replay PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endforeach()
endif()
