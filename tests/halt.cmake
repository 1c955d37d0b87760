# The start-up halt, checked on the real executable under a private X server.
add_test(NAME halt_without_operations
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/support/halt_check.sh $<TARGET_FILE:Quorvale>)
set_tests_properties(halt_without_operations PROPERTIES TIMEOUT 60)
