# A short libFuzzer run of every harness in fuzz/ (skipped without clang).
add_test(NAME fuzz.smoke
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/fuzz_smoke.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/fuzz-build 10)
set_tests_properties(fuzz.smoke PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
