# A run recorded in a real window with tiva --record and played back by tiva-replay.
if(TARGET tiva AND TARGET tiva-replay)
  add_test(NAME e2e.record_and_replay
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/record_replay.sh
            $<TARGET_FILE:tiva> $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data)
  set_tests_properties(e2e.record_and_replay PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
# CONTINUE in a real window, with and without a save, recorded and replayed.
if(TARGET tiva AND TARGET tiva-replay)
  add_test(NAME e2e.continue
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/continue_e2e.sh
            $<TARGET_FILE:tiva> $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_CURRENT_LIST_DIR}/../replays ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(e2e.continue PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()
