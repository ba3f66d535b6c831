# Battle 1 from a data folder of missing, damaged and oversized files through
# tiva-replay: it plays, names each file on standard error and stays small.
if(TARGET tiva-replay)
  add_test(NAME e2e.damaged_data_folder
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../e2e/damaged_data.sh $<TARGET_FILE:tiva-replay> ${CMAKE_BINARY_DIR}/data)
  set_tests_properties(e2e.damaged_data_folder PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
