# The accelerated path: replays drawn through OpenGL (Mesa on the processor here) in a
# real window under Xvfb, each picture compared with the software renderer's.
if(TARGET tiva-replay)
  add_executable(tiva-picture-diff ${CMAKE_CURRENT_LIST_DIR}/../e2e/picture_diff.cpp)
  target_link_libraries(tiva-picture-diff PRIVATE tiva_sdl)
  add_test(NAME e2e.gpu_matches_software
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/gpu_replay.sh $<TARGET_FILE:tiva-replay>
            ${CMAKE_BINARY_DIR}/data ${CMAKE_CURRENT_LIST_DIR}/../replays ${CMAKE_BINARY_DIR}/artifacts
            $<TARGET_FILE:tiva-picture-diff>)
  set_tests_properties(e2e.gpu_matches_software PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()
