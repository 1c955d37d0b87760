# Killing the settings writer mid-save: a test-only program that saves in a
# loop, and a test that kills it at random moments and checks the file.
add_executable(crash_save_loop ${CMAKE_CURRENT_SOURCE_DIR}/crash/save_loop.cpp)
target_link_libraries(crash_save_loop PRIVATE quorvale_engine)

quorvale_test(crash_while_saving PROGRAM test_crash_save TIMEOUT 120
  SOURCES crash/test_crash_save.cpp LIBRARIES quorvale_engine GTest::gtest_main)
target_compile_definitions(test_crash_save PRIVATE
                           QUORVALE_SAVE_LOOP="$<TARGET_FILE:crash_save_loop>")
add_dependencies(test_crash_save crash_save_loop)
