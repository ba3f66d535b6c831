# The front end with the real backend: in a window under Xvfb driven by xdotool, and
# off screen through tiva-replay. Both keep their screenshots in build/artifacts.
if(TARGET tiva AND TARGET tiva-replay)
  set(TIVA_ARTIFACT_DIR ${CMAKE_BINARY_DIR}/artifacts)
  add_test(NAME frontend_e2e
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/frontend_e2e.sh
            $<TARGET_FILE:tiva> ${CMAKE_BINARY_DIR}/data ${TIVA_ARTIFACT_DIR})
  add_test(NAME frontend_replay
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/frontend_replay.sh
            $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/tests/replays/frontend.replay ${TIVA_ARTIFACT_DIR})
  set_tests_properties(frontend_e2e frontend_replay PROPERTIES SKIP_RETURN_CODE 77)
  set_tests_properties(frontend_e2e PROPERTIES TIMEOUT 120)
  set_tests_properties(frontend_replay PROPERTIES TIMEOUT 60)
endif()
# Battles started straight from tiva-replay: won, paused and restarted, lost.
if(TARGET tiva-replay)
  add_test(NAME e2e.battle_replays
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/battle_replay.sh $<TARGET_FILE:tiva-replay>
            ${CMAKE_BINARY_DIR}/data ${CMAKE_CURRENT_LIST_DIR}/../replays ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(e2e.battle_replays PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()
