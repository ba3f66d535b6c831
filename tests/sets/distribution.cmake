# What a distribution ships and a desktop shows: the Debian package built, checked and
# started unpacked; the manual pages; the message boxes of a start from a menu and the
# window's class.
if(TARGET tiva AND TARGET tiva-replay)
  add_test(NAME e2e.debian_package
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/debian_package.sh ${CMAKE_SOURCE_DIR})
  # A whole package build: the compile (mostly cache hits with ccache), the pack, lintian.
  # It runs alone: a compile on every processor starves the real-window tests beside it.
  set_tests_properties(e2e.debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500 RUN_SERIAL TRUE)
  add_test(NAME e2e.manual_pages
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/manual_pages.sh ${CMAKE_BINARY_DIR}/man
            $<TARGET_FILE:tiva> $<TARGET_FILE:tiva-replay>)
  add_test(NAME e2e.menu_launch
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/menu_launch.sh $<TARGET_FILE:tiva> ${CMAKE_BINARY_DIR}/data
            ${CMAKE_SOURCE_DIR}/dist/io.github.tiva.Tiva.desktop ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(e2e.manual_pages e2e.menu_launch PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
