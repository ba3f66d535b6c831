# The lounge off screen through tiva-replay: from a new game (the help, walking, the
# gate's question, the pause menu, a talk) and from stored progress (the rest, the update
# machine's pages), each replay played twice to check that it draws the same pictures.
# Screenshots go to build/artifacts.
if(TARGET tiva-replay)
  add_test(NAME lounge_replay
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/lounge_replay.sh
            $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/tests/replays ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(lounge_replay PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200)
endif()
