# The start-up halt, checked on the real executable under a private X server.
add_test(NAME halt_without_operations
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/support/halt_check.sh $<TARGET_FILE:Quorvale>)
set_tests_properties(halt_without_operations PROPERTIES TIMEOUT 60)

# The way back from the halt, started as the desktop entry's action starts it.
add_test(NAME reset_settings_told_on_screen
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/cli/reset_notice_check.sh $<TARGET_FILE:Quorvale>)
set_tests_properties(reset_settings_told_on_screen PROPERTIES TIMEOUT 60)
