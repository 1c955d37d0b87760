# The teacher's windows through the real main window and the real teacher's
# module, against the real executable's --worksheet and --class-report.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
quorvale_test(test_teacher_windows SOURCES app/classroom/test_teacher_windows.cpp
  LIBRARIES Qt6::PrintSupport WINDOW TIMEOUT 300 ENVIRONMENT LC_ALL=C.UTF-8)
target_compile_definitions(test_teacher_windows PRIVATE QUORVALE_GAME="$<TARGET_FILE:Quorvale>")
add_dependencies(test_teacher_windows Quorvale quorvale_teacher)

# Their texts in every language, on a 1920 x 1080 screen at 200 %.
quorvale_test(test_teacher_text_fit SOURCES app/classroom/test_teacher_text_fit.cpp
  LIBRARIES quorvale_teacher_core WINDOW TIMEOUT 180
  ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/support/screen-1920x1080.json"
    QT_SCALE_FACTOR=2)
