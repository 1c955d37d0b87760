# The real executable started with no usable display.
quorvale_test(no_usable_display TIMEOUT 120
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli/display_check.sh $<TARGET_FILE:Quorvale>)
