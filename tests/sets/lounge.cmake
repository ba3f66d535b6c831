# The lounge off screen through tiva-replay (walking, the help, the gate's question, the
# pause menu, a talk), checked like the front end's shots. Screenshots go to build/artifacts.
if(TARGET tiva-replay)
  add_test(NAME lounge_replay
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/frontend_replay.sh
            $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/tests/replays/lounge.replay ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(lounge_replay PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endif()
