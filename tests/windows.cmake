# The game itself under Wine on a private display, against the Linux build
# of the same tree (build/default, which the test command builds first): the
# first frame, a sheet played by keys to the reward, Options' OK. Its
# screenshots of the last run stay in game-check-shots.
set(_game_check_shots ${CMAKE_CURRENT_BINARY_DIR}/game-check-shots)
file(MAKE_DIRECTORY ${_game_check_shots})
# A Wine prefix's desktop stays on the display of the first program that
# used it: the display's prefix, one test at a time, its processes ended by
# the script before its display goes. A sound server, so that the reward
# plays as on a player's machine.
quorvale_test(windows_game_under_wine TIMEOUT 300
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/support/with-pulse.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/windows/game_check.sh $<TARGET_FILE_DIR:Quorvale>
          ${PROJECT_SOURCE_DIR}/build/default/bin/Quorvale ${_game_check_shots}
  ENVIRONMENT QUORVALE_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-display
  PROPERTIES RESOURCE_LOCK wine_display)
