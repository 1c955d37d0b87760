# The game as a native Wayland client with Qt's own title bar, under a
# private headless weston; the pictures come from weston's own screenshots.
# Under the ASan preset: a graphics library that Qt's Wayland plugin loads
# keeps 128 bytes from a pthread_once and is unloaded before the leak check,
# so no suppression can name it; the same windows are leak-checked under
# "offscreen" by the other tests. Memory errors are still caught here.
quorvale_test(wayland_desktop PROGRAM test_wayland_desktop TIMEOUT 180
  SOURCES app/test_wayland_desktop.cpp LIBRARIES gui_test_support
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-weston.sh $<TARGET_FILE:test_wayland_desktop>
  ENVIRONMENT QTEST_FUNCTION_TIMEOUT=60000 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1)
