# The autoplay: pilots that play the game through its keys as a person would (the
# tiva_autoplay library, which knows nothing of any backend, so a tool over the SDL
# backend can use it too), and the headless tests that let them play the game whole.
file(GLOB TIVA_AUTOPLAY_PILOT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/autoplay/pilot/*.cpp)
add_library(tiva_autoplay STATIC ${TIVA_AUTOPLAY_PILOT})
target_include_directories(tiva_autoplay PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tiva_autoplay PUBLIC tiva_game)

file(GLOB TIVA_AUTOPLAY_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/autoplay/*.cpp)
add_executable(tiva_autoplay_tests ${TIVA_AUTOPLAY_TESTS} ${CMAKE_SOURCE_DIR}/tests/support/headless_fixture.cpp)
target_link_libraries(tiva_autoplay_tests PRIVATE tiva_autoplay tiva_game tiva_headless GTest::gtest GTest::gtest_main)
gtest_discover_tests(tiva_autoplay_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "TIVA_ASSET_DIR=${CMAKE_BINARY_DIR}/data")

# The autoplay's tests run in the same fresh headless data folders as the unit tests.
target_sources(tiva_autoplay_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/headless_fixture.cpp)
