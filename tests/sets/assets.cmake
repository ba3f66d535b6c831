# Checks of the generated picture and sound pack against its catalogue: every file there, the
# right size, loadable, and painted the same on every run.
if(TARGET tiva_assetgen)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ASSET_TEST_DEPS REQUIRED IMPORTED_TARGET sdl2 SDL2_image vorbisfile)
  file(GLOB TIVA_ASSET_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../assets/*.cpp)
  add_executable(tiva_asset_tests ${TIVA_ASSET_TESTS})
  target_include_directories(tiva_asset_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(tiva_asset_tests PRIVATE tiva_asset_catalogue tiva_text PkgConfig::ASSET_TEST_DEPS
                        GTest::gtest GTest::gtest_main)
  add_dependencies(tiva_asset_tests tiva_assetgen)
  target_compile_definitions(tiva_asset_tests PRIVATE TIVA_ASSETGEN_PATH="$<TARGET_FILE:tiva_assetgen>")
  gtest_discover_tests(tiva_asset_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TIVA_ASSET_DIR=${CMAKE_BINARY_DIR}/data")
endif()
