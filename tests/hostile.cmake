# The hostile-folder window test shares the reward tests' media makers.
target_include_directories(test_hostile_folder PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
# So does the hostile start-up test, for its test pictures and sounds.
target_include_directories(test_hostile_start PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
# The real game copied into a folder whose name is not UTF-8, under a private
# X server.
quorvale_test(hostile_foreign_program_folder TIMEOUT 90
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/hostile/foreign_folder_check.sh $<TARGET_FILE_DIR:Quorvale>)
