# The whole-game soak alone, for the long run of scripts/game_soak.sh: under the
# sanitizers it is built without waiting for every unit test to compile. Its short form
# runs inside tiva_tests like any other test, so nothing is registered here.
add_executable(tiva_game_soak EXCLUDE_FROM_ALL
  ${CMAKE_SOURCE_DIR}/tests/app/game_soak_test.cpp ${CMAKE_SOURCE_DIR}/tests/app/game_soak_pilot.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/headless_fixture.cpp)
target_include_directories(tiva_game_soak PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tiva_game_soak PRIVATE tiva_game tiva_headless GTest::gtest GTest::gtest_main)
