# The SDL backend's own tests, run without a display or sound device, and the
# end-to-end checks of tiva and tiva-replay.
if(TARGET tiva_sdl)
  file(GLOB TIVA_SDL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../platform_sdl/*.cpp)
  add_executable(tiva_sdl_tests ${TIVA_SDL_TESTS})
  target_include_directories(tiva_sdl_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(tiva_sdl_tests PRIVATE
    tiva_game tiva_replay_script tiva_sdl GTest::gtest GTest::gtest_main)
  gtest_discover_tests(tiva_sdl_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
