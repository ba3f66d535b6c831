# Story events over the real backend: the opening event from NEWGAME through
# tiva-replay, and every event's first page through the event gallery. Both keep
# their screenshots in build/artifacts.
if(TARGET tiva-replay)
  add_test(NAME event_replay
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/event_replay.sh
            $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/tests/replays/event0.replay ${CMAKE_BINARY_DIR}/artifacts)
  add_test(NAME event_skip_replay
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/event_replay.sh
            $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/tests/replays/event0_skip.replay ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(event_replay event_skip_replay PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
if(TARGET event_gallery)
  add_test(NAME event_gallery
    COMMAND event_gallery --data ${CMAKE_BINARY_DIR}/data --out ${CMAKE_BINARY_DIR}/artifacts/event_gallery)
  set_tests_properties(event_gallery PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
