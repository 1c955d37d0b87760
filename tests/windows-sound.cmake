# The Windows build's sound and command line as the game has them, run under
# Wine (tests/support/under-wine.sh): the reward dialog's sound played
# through the sound module into a private PulseAudio null sink and recorded
# from its monitor, the same dialog with no sound server, and file names
# beyond the ANSI code page on the command line.
find_package(Qt6 REQUIRED COMPONENTS Test)

# The Linux sound tests' one-showing helper, built for Windows: the reward
# dialog over a program folder, with the real player from the module.
add_executable(windows_sound_play_once ${CMAKE_CURRENT_SOURCE_DIR}/reward/play_once_main.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/app/support/ModalWatcher.cpp)
target_include_directories(windows_sound_play_once PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reward
                           ${CMAKE_CURRENT_SOURCE_DIR}/app/support)
target_link_libraries(windows_sound_play_once PRIVATE quorvale_ui Qt6::Test)
add_dependencies(windows_sound_play_once quorvale_sound)

set(_windows_sound ${CMAKE_CURRENT_SOURCE_DIR}/windows-sound)
set(_under_wine ${CMAKE_CURRENT_SOURCE_DIR}/support/under-wine.sh)
# with-pulse.sh gives the command a fresh HOME, where the libraries' folder
# is not: it is named outright.
set(_windows_sound_environment QUORVALE_WINDOWS_PREFIX=${QUORVALE_WINDOWS_PREFIX}
    QUORVALE_UNDER_WINE=${_under_wine})
# A Wine prefix's desktop stays on the display of the first program that
# used it: the dialog's tests have a prefix of their own, one at a time, each
# ending its Wine processes before its display goes.
set(_windows_display_environment ${_windows_sound_environment}
    QUORVALE_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-display)
quorvale_test(windows_reward_sound_plays TIMEOUT 180
  COMMAND ${_windows_sound}/reward-sound.sh plays $<TARGET_FILE:windows_sound_play_once>
  ENVIRONMENT ${_windows_display_environment}
  PROPERTIES RESOURCE_LOCK wine_display)
quorvale_test(windows_reward_sound_no_server TIMEOUT 180
  COMMAND ${_windows_sound}/reward-sound.sh no-server $<TARGET_FILE:windows_sound_play_once>
  ENVIRONMENT ${_windows_display_environment}
  PROPERTIES RESOURCE_LOCK wine_display)

# -o and --key naming folders in scripts the ANSI code page lacks.
quorvale_test(windows_command_line_wide_names TIMEOUT 120
  COMMAND ${_windows_sound}/wide-names.sh $<TARGET_FILE:Quorvale>
  ENVIRONMENT ${_windows_sound_environment})
