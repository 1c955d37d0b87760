# The real executable started with no usable display.
add_test(NAME no_usable_display
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli/display_check.sh $<TARGET_FILE:Quorvale>)
set_tests_properties(no_usable_display PROPERTIES TIMEOUT 120)
