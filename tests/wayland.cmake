# The game as a native Wayland client with Qt's own title bar, under a
# private headless weston; the pictures come from weston's own screenshots.
add_executable(test_wayland_desktop app/test_wayland_desktop.cpp)
target_link_libraries(test_wayland_desktop PRIVATE gui_test_support)
add_test(NAME wayland_desktop
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-weston.sh
                 $<TARGET_FILE:test_wayland_desktop>)
set_tests_properties(wayland_desktop PROPERTIES TIMEOUT 180
  ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=60000")
