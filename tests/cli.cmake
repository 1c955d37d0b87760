# The command line on the real executable, with no display at all.
quorvale_test(command_line TIMEOUT 60
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_check.sh $<TARGET_FILE:Quorvale>)
