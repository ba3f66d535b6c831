# Chapter mode off screen through tiva-replay: the story's end and its notice, then the
# chapter list and a chapter run from a player folder where it is unlocked.
if(TARGET tiva-replay)
  add_test(NAME e2e.chapter_replay
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/chapter_replay.sh $<TARGET_FILE:tiva-replay>
            ${CMAKE_BINARY_DIR}/data ${CMAKE_CURRENT_LIST_DIR}/../replays ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(e2e.chapter_replay PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()
