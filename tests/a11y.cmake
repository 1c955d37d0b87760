# Accessibility: the game played through the AT-SPI tree only, on a private X
# display and session bus. The system python3 is used because pyatspi comes
# from Debian's python3-pyatspi.
quorvale_test(a11y_play_by_screen_reader TIMEOUT 120
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh /usr/bin/python3
          ${CMAKE_CURRENT_SOURCE_DIR}/a11y/play_by_screen_reader.py $<TARGET_FILE:Quorvale>)
