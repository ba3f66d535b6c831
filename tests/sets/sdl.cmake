# The SDL backend's own tests, run without a display or sound device, and the
# end-to-end checks of tiva and tiva-replay.
if(TARGET tiva_sdl)
  file(GLOB TIVA_SDL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../platform_sdl/*.cpp)
  add_executable(tiva_sdl_tests ${TIVA_SDL_TESTS})
  target_include_directories(tiva_sdl_tests PRIVATE ${CMAKE_SOURCE_DIR})
  find_package(PkgConfig REQUIRED)
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  pkg_check_modules(TIVA_SDL_TEST_VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  # zlib packs the archive tests' inflating entries.
  find_package(ZLIB REQUIRED)
  target_link_libraries(tiva_sdl_tests PRIVATE
    tiva_game tiva_desktop tiva_replay_script tiva_sdl PkgConfig::TIVA_SDL_TEST_VORBIS ZLIB::ZLIB GTest::gtest GTest::gtest_main
    # The sound tests look into the mixer the game opens at run time; the picture
    # tests compare the game's PNG reading with SDL_image's.
    SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image)
  gtest_discover_tests(tiva_sdl_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  # The pack the picture tests read, unless TIVA_ASSET_DIR names another.
  target_compile_definitions(tiva_sdl_tests PRIVATE TIVA_TEST_PACK_DIR="${CMAKE_BINARY_DIR}/data")
endif()

if(TARGET tiva AND TARGET tiva-replay)
  add_test(NAME e2e.replay_is_deterministic
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/replay_determinism.sh
            $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data)
  set_tests_properties(e2e.replay_is_deterministic PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  add_test(NAME e2e.replay_tool_answers
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/replay_tool.sh $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data)
  set_tests_properties(e2e.replay_tool_answers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
  add_test(NAME e2e.replay_pad_matches_keys
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/replay_pad.sh $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/tests/replays/frontend.replay ${CMAKE_SOURCE_DIR}/tests/replays/frontend_pad.replay)
  set_tests_properties(e2e.replay_pad_matches_keys PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

  find_package(X11)
  if(X11_FOUND)
    add_executable(tiva-close-window ${CMAKE_CURRENT_LIST_DIR}/../e2e/close_window.cpp)
    target_link_libraries(tiva-close-window PRIVATE X11::X11)
    add_test(NAME e2e.window_opens_switches_and_closes
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/window_close.sh
              $<TARGET_FILE:tiva> ${CMAKE_BINARY_DIR}/data $<TARGET_FILE:tiva-close-window>)
    set_tests_properties(e2e.window_opens_switches_and_closes PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
    # The effects volume and a key binding kept from one run to the next.
    add_test(NAME e2e.settings_kept
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/settings_e2e.sh
              $<TARGET_FILE:tiva> ${CMAKE_BINARY_DIR}/data $<TARGET_FILE:tiva-close-window>
              ${CMAKE_BINARY_DIR}/artifacts)
    set_tests_properties(e2e.settings_kept PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
  endif()
endif()
