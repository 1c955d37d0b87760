# The record of play: the journal and the levels (no toolkit), the SQLite
# store, kills during a write, and the command-line export.
quorvale_test(progress_store PROGRAM test_progress_store TIMEOUT 120
  SOURCES app/progress/test_progress_store.cpp LIBRARIES quorvale_progress_core GTest::gtest)

add_executable(progress_write_loop ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/write_loop.cpp)
target_link_libraries(progress_write_loop PRIVATE quorvale_progress_core)
quorvale_test(progress_kill_while_writing PROGRAM test_progress_kill TIMEOUT 120
  SOURCES app/progress/test_kill_while_writing.cpp
  LIBRARIES quorvale_progress_core GTest::gtest)
target_compile_definitions(test_progress_kill PRIVATE
                           QUORVALE_WRITE_LOOP="$<TARGET_FILE:progress_write_loop>")
add_dependencies(test_progress_kill progress_write_loop)

quorvale_test(progress_export_command TIMEOUT 120
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/export_check.sh $<TARGET_FILE:Quorvale>
          $<TARGET_FILE:test_stale_sound_module>)

# The record through the real main window and the real module; the test
# reads the record's rows, so it needs Qt SQL too, and holds and reads the
# record with the store itself.
find_package(Qt6 REQUIRED COMPONENTS Sql)
quorvale_test(test_progress_windows SOURCES app/progress/test_progress_windows.cpp
  LIBRARIES quorvale_progress_core Qt6::Sql WINDOW TIMEOUT 180)
target_compile_definitions(test_progress_windows PRIVATE QUORVALE_GAME="$<TARGET_FILE:Quorvale>")
add_dependencies(test_progress_windows Quorvale quorvale_progress)

# The Progress and Levels windows' texts measured in every language.
quorvale_test(test_progress_text_fit SOURCES app/progress/test_progress_text_fit.cpp
  LIBRARIES quorvale_progress_core WINDOW TIMEOUT 180)

# Not a test: plays three sets through the window and leaves Progress open,
# for the screenshots in docs/progress (see its README).
add_executable(progress_play_sets ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/play_sets.cpp)
target_link_libraries(progress_play_sets PRIVATE gui_test_support)
add_dependencies(progress_play_sets quorvale_progress)

# The writer thread with the real module: rows waiting for a held record,
# kept at the close, and a writer destroyed right after its last row.
quorvale_test(progress_record_writer PROGRAM test_record_writer TIMEOUT 120
  SOURCES app/progress/test_record_writer.cpp
  LIBRARIES quorvale_progress_play quorvale_progress_core GTest::gtest)

# Export... and Print... of the Progress window, read back with poppler's tools.
quorvale_test(test_progress_output SOURCES app/progress/test_progress_output.cpp
  LIBRARIES quorvale_progress_core WINDOW TIMEOUT 180)
target_compile_definitions(test_progress_output PRIVATE QUORVALE_GAME="$<TARGET_FILE:Quorvale>")
add_dependencies(test_progress_output Quorvale quorvale_progress)
