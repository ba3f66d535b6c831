# The game as a desktop program: start-up from anywhere, command line, one copy at a
# time, signals and dialogs, and an installation into a temporary prefix.
if(TARGET tiva)
  add_test(NAME e2e.desktop_start
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/desktop_start.sh $<TARGET_FILE:tiva> ${CMAKE_BINARY_DIR}/data)
  add_test(NAME e2e.install
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/install.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.desktop_start e2e.install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
