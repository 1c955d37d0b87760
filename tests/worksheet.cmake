# Worksheets: the PDF read back with pdftotext on the real executable, and the
# game started with a sheet's seed and settings against the sheet.
add_test(NAME worksheet_pdf
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/worksheet_check.py
                 $<TARGET_FILE:Quorvale>)
set_tests_properties(worksheet_pdf PROPERTIES TIMEOUT 300)

add_executable(test_worksheet_game ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/test_worksheet_game.cpp)
target_link_libraries(test_worksheet_game PRIVATE gui_test_support)
target_compile_definitions(test_worksheet_game PRIVATE QUORVALE_EXE="$<TARGET_FILE:Quorvale>")
add_dependencies(test_worksheet_game Quorvale)
add_test(NAME test_worksheet_game COMMAND test_worksheet_game)
set_tests_properties(test_worksheet_game PROPERTIES TIMEOUT 180
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=120000;XDG_RUNTIME_DIR=${QUORVALE_TEST_RUNTIME}")
# What -o does to a FIFO, a device, links, odd names, another user's file and
# a full disk, on the real executable.
add_test(NAME worksheet_targets
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/sheet_targets_check.py
                 $<TARGET_FILE:Quorvale>)
set_tests_properties(worksheet_targets PROPERTIES TIMEOUT 180)

# The one writer's temporary files: killed and live writers in child processes.
add_executable(test_output_file ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/test_output_file.cpp)
target_link_libraries(test_output_file PRIVATE quorvale_cli Qt6::Test)
add_test(NAME test_output_file COMMAND test_output_file)
set_tests_properties(test_output_file PROPERTIES TIMEOUT 60)

# The class report over a folder of good, foreign and damaged exports.
add_test(NAME class_report
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/class_report_check.py
                 $<TARGET_FILE:Quorvale>)
set_tests_properties(class_report PROPERTIES TIMEOUT 120)
