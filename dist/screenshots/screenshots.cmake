# The screenshots the AppStream metainfo shows, played by tiva-replay off screen from the
# scripts here and installed with the data. They are made again when a script or the
# picture pack changes, not on every change to the game, which would add half a minute
# to every build.
set(TIVA_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
file(MAKE_DIRECTORY ${TIVA_SCREENSHOT_DIR})
set(TIVA_SCREENSHOT_FILES)

# tiva_screenshots(SCRIPT SHOTS pictures... START tiva-replay arguments...)
function(tiva_screenshots script)
  cmake_parse_arguments(PARSE_ARGV 1 RUN "" "" "SHOTS;START")
  set(outputs)
  foreach(shot ${RUN_SHOTS})
    list(APPEND outputs ${TIVA_SCREENSHOT_DIR}/${shot})
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:tiva-replay> --data ${TIVA_DATA_DIR} ${RUN_START} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script}
    WORKING_DIRECTORY ${TIVA_SCREENSHOT_DIR}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script} ${TIVA_DATA_DIR}/.pack-stamp
    COMMENT "Taking the screenshots of ${script}"
    VERBATIM)
  set(TIVA_SCREENSHOT_FILES ${TIVA_SCREENSHOT_FILES} ${outputs} PARENT_SCOPE)
endfunction()

tiva_screenshots(title.replay SHOTS title.png)
tiva_screenshots(lounge.replay SHOTS lounge.png machine.png
                 START --progress ${CMAKE_SOURCE_DIR}/tests/replays/lounge_machine.progress)
tiva_screenshots(event.replay SHOTS event.png START --event 5)
tiva_screenshots(battle.replay SHOTS battle.png START --battle 19)

add_custom_target(screenshots DEPENDS ${TIVA_SCREENSHOT_FILES})
add_dependencies(screenshots tiva-replay data)
