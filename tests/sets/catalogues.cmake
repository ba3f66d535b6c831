# The message catalogues must read cleanly in gettext's own tools, the ones translators use.
find_program(TIVA_MSGFMT msgfmt)
if(TIVA_MSGFMT)
  file(GLOB TIVA_PO_CHECK_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
  foreach(po ${TIVA_PO_CHECK_FILES})
    get_filename_component(code ${po} NAME_WE)
    add_test(NAME catalogue_msgfmt_${code}
             COMMAND ${TIVA_MSGFMT} --check --statistics -o /dev/null ${po})
  endforeach()
endif()
