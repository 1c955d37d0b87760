# Reward dialog tests beyond the plain window tests: a helper program that a
# window test runs from another folder, and the sound tests, which bring up a
# private PulseAudio daemon (or make sure none is reachable) themselves.

add_executable(reward_list_files ${CMAKE_CURRENT_SOURCE_DIR}/reward/list_files_main.cpp)
target_link_libraries(reward_list_files PRIVATE quorvale_ui)
add_dependencies(test_reward reward_list_files)
target_include_directories(test_reward PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
# The dialogs load the player from the sound module; these tests also drive
# it (and write test sounds with libsndfile) directly.
target_link_libraries(test_reward PRIVATE quorvale_sound_core)
# A sound module from an older build, which the game must refuse.
add_library(test_stale_sound_module MODULE ${CMAKE_CURRENT_SOURCE_DIR}/reward/stale_sound_module.cpp)
target_link_libraries(test_stale_sound_module PRIVATE Qt6::Core)
add_dependencies(test_reward test_stale_sound_module)
target_compile_definitions(test_reward PRIVATE
  QUORVALE_STALE_SOUND_MODULE="$<TARGET_FILE:test_stale_sound_module>")

set(_with_pulse ${CMAKE_CURRENT_SOURCE_DIR}/support/with-pulse.sh)
set(_sound_environment QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=45000)
quorvale_test(reward_sound_plays PROGRAM test_reward_sound TIMEOUT 90
  SOURCES reward/test_reward_sound.cpp LIBRARIES gui_test_support quorvale_sound_core
  COMMAND ${_with_pulse} $<TARGET_FILE:test_reward_sound>
          playsAudibly closingKeepsSoundNewShowingSilencesIt oddHeadersArePlayedOrRefused
  ENVIRONMENT ${_sound_environment})
quorvale_test(reward_sound_no_server TIMEOUT 90
  COMMAND ${_with_pulse} --no-server $<TARGET_FILE:test_reward_sound> noSoundServer
  ENVIRONMENT ${_sound_environment})
target_include_directories(test_reward_sound PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
# One showing with the real player in a process of its own, for sounds that
# might bring the process down.
add_executable(reward_play_once ${CMAKE_CURRENT_SOURCE_DIR}/reward/play_once_main.cpp)
target_include_directories(reward_play_once PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward)
target_link_libraries(reward_play_once PRIVATE gui_test_support)
add_dependencies(test_reward_sound reward_play_once)
target_compile_definitions(test_reward_sound PRIVATE
  QUORVALE_PLAY_ONCE="$<TARGET_FILE:reward_play_once>")
