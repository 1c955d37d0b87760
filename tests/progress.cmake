# The record of play: the journal and the levels (no toolkit), the SQLite
# store, kills during a write, and the command-line export.
add_executable(test_progress_store ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/test_progress_store.cpp)
target_link_libraries(test_progress_store PRIVATE quorvale_progress_core GTest::gtest)
add_test(NAME progress_store COMMAND test_progress_store)
set_tests_properties(progress_store PROPERTIES TIMEOUT 120)

add_executable(progress_write_loop ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/write_loop.cpp)
target_link_libraries(progress_write_loop PRIVATE quorvale_progress_core)
add_executable(test_progress_kill ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/test_kill_while_writing.cpp)
target_link_libraries(test_progress_kill PRIVATE quorvale_progress_core GTest::gtest)
target_compile_definitions(test_progress_kill PRIVATE
                           QUORVALE_WRITE_LOOP="$<TARGET_FILE:progress_write_loop>")
add_dependencies(test_progress_kill progress_write_loop)
add_test(NAME progress_kill_while_writing COMMAND test_progress_kill)
set_tests_properties(progress_kill_while_writing PROPERTIES TIMEOUT 120)

add_test(NAME progress_export_command
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/export_check.sh $<TARGET_FILE:Quorvale>
                 $<TARGET_FILE:test_stale_sound_module>)
set_tests_properties(progress_export_command PROPERTIES TIMEOUT 120)

# The record through the real main window and the real module; the test
# reads the record's rows, so it needs Qt SQL too.
find_package(Qt6 REQUIRED COMPONENTS Sql)
add_executable(test_progress_windows ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/test_progress_windows.cpp)
target_link_libraries(test_progress_windows PRIVATE gui_test_support Qt6::Sql)
target_compile_definitions(test_progress_windows PRIVATE QUORVALE_GAME="$<TARGET_FILE:Quorvale>")
add_dependencies(test_progress_windows Quorvale quorvale_progress)
add_test(NAME test_progress_windows COMMAND test_progress_windows)
set_tests_properties(test_progress_windows PROPERTIES TIMEOUT 180
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000;XDG_RUNTIME_DIR=${QUORVALE_TEST_RUNTIME}")

# The Progress and Levels windows' texts measured in every language.
add_executable(test_progress_text_fit ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/test_progress_text_fit.cpp)
target_link_libraries(test_progress_text_fit PRIVATE quorvale_progress_core gui_test_support)
add_test(NAME test_progress_text_fit COMMAND test_progress_text_fit)
set_tests_properties(test_progress_text_fit PROPERTIES TIMEOUT 180
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000;XDG_RUNTIME_DIR=${QUORVALE_TEST_RUNTIME}")

# Not a test: plays three sets through the window and leaves Progress open,
# for the screenshots in docs/progress (see its README).
add_executable(progress_play_sets ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/play_sets.cpp)
target_link_libraries(progress_play_sets PRIVATE gui_test_support)
add_dependencies(progress_play_sets quorvale_progress)

# Export... and Print... of the Progress window, read back with poppler's tools.
add_executable(test_progress_output ${CMAKE_CURRENT_SOURCE_DIR}/app/progress/test_progress_output.cpp)
target_link_libraries(test_progress_output PRIVATE quorvale_progress_core gui_test_support)
target_compile_definitions(test_progress_output PRIVATE QUORVALE_GAME="$<TARGET_FILE:Quorvale>")
add_dependencies(test_progress_output Quorvale quorvale_progress)
add_test(NAME test_progress_output COMMAND test_progress_output)
set_tests_properties(test_progress_output PROPERTIES TIMEOUT 180
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000;XDG_RUNTIME_DIR=${QUORVALE_TEST_RUNTIME}")
