# The start-up halt, checked on the real executable under a private X server.
quorvale_test(halt_without_operations TIMEOUT 60
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/support/halt_check.sh $<TARGET_FILE:Quorvale>)

# The way back from the halt, started as the desktop entry's action starts it.
quorvale_test(reset_settings_told_on_screen TIMEOUT 60
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/cli/reset_notice_check.sh $<TARGET_FILE:Quorvale>)
