# Accessibility: the game played through the AT-SPI tree only, on a private X
# display and session bus. The system python3 is used because pyatspi comes
# from Debian's python3-pyatspi.
quorvale_test(a11y_play_by_screen_reader TIMEOUT 120
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh /usr/bin/python3
          ${CMAKE_CURRENT_SOURCE_DIR}/a11y/play_by_screen_reader.py $<TARGET_FILE:Quorvale>)

# The game heard through Orca: speech-dispatcher and espeak-ng speak into the
# private sound server's null sink, the player's keys come from xdotool, and
# what Orca said is read back from speech-dispatcher's log.
quorvale_test(a11y_heard_by_orca TIMEOUT 120
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/support/with-pulse.sh /usr/bin/python3
          ${CMAKE_CURRENT_SOURCE_DIR}/a11y/heard_by_orca.py $<TARGET_FILE:Quorvale>)
