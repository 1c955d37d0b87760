# The command line on the real executable, with no display at all.
add_test(NAME command_line COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_check.sh $<TARGET_FILE:Quorvale>)
set_tests_properties(command_line PROPERTIES TIMEOUT 60)
