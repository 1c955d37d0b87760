# The hostile-folder window test shares the reward tests' media makers.
target_include_directories(test_hostile_folder PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
# So does the hostile start-up test, for its test pictures and sounds.
target_include_directories(test_hostile_start PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
