# Worksheets: the PDF read back with pdftotext on the real executable, and the
# game started with a sheet's seed and settings against the sheet.
quorvale_test(worksheet_pdf TIMEOUT 300
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/worksheet_check.py
          $<TARGET_FILE:Quorvale>)

quorvale_test(test_worksheet_game SOURCES worksheet/test_worksheet_game.cpp WINDOW TIMEOUT 180
  ENVIRONMENT QTEST_FUNCTION_TIMEOUT=120000)
target_compile_definitions(test_worksheet_game PRIVATE QUORVALE_EXE="$<TARGET_FILE:Quorvale>")
add_dependencies(test_worksheet_game Quorvale)
# What -o does to a FIFO, a device, links, odd names, another user's file and
# a full disk, on the real executable.
quorvale_test(worksheet_targets TIMEOUT 180
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/sheet_targets_check.py
          $<TARGET_FILE:Quorvale>)

# The one writer's temporary files: killed and live writers in child processes.
quorvale_test(test_output_file SOURCES worksheet/test_output_file.cpp
  LIBRARIES quorvale_cli Qt6::Test TIMEOUT 60)

# The class report over a folder of good, foreign and damaged exports.
quorvale_test(class_report TIMEOUT 120
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet/class_report_check.py
          $<TARGET_FILE:Quorvale>)
