# Desktop integration and the program folder: the freedesktop validators on
# the menu entry and the metainfo, and real installs into temporary folders.
set(quorvale_data ${PROJECT_SOURCE_DIR}/data)

# desktop-file-validate reports warnings with exit status 0.
quorvale_test(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:"
  COMMAND desktop-file-validate ${quorvale_data}/org.quorvale.quorvale.desktop)
quorvale_test(metainfo_valid
  COMMAND appstreamcli validate --no-net ${quorvale_data}/org.quorvale.quorvale.metainfo.xml)

quorvale_test(install_program_folder TIMEOUT 120
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh folder ${CMAKE_COMMAND}
          ${CMAKE_BINARY_DIR})
quorvale_test(install_package_archive TIMEOUT 120
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh archive ${CMAKE_CPACK_COMMAND}
          ${CMAKE_BINARY_DIR})

include(${CMAKE_CURRENT_SOURCE_DIR}/wayland.cmake)

# The windows under real dark desktop themes, through Qt's platform themes on
# a real X display: qt6ct with its "darker" scheme, read from a private
# configuration folder, and GTK's Adwaita in its dark variant where Qt's GTK
# platform theme is installed.
set(qt6ct_config ${CMAKE_CURRENT_BINARY_DIR}/qt6ct-dark)
file(WRITE ${qt6ct_config}/qt6ct/qt6ct.conf
     "[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n")
quorvale_test(desktop_theme_qt6ct PROGRAM test_desktop_themes TIMEOUT 120
  SOURCES app/test_desktop_themes.cpp LIBRARIES gui_test_support
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh $<TARGET_FILE:test_desktop_themes>
  ENVIRONMENT QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=${qt6ct_config}
              QTEST_FUNCTION_TIMEOUT=60000)
get_target_property(qt_core_location Qt6::Core LOCATION)
get_filename_component(qt_lib_dir ${qt_core_location} DIRECTORY)
if(EXISTS ${qt_lib_dir}/qt6/plugins/platformthemes/libqgtk3.so)
  quorvale_test(desktop_theme_gtk3 TIMEOUT 120
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-display.sh $<TARGET_FILE:test_desktop_themes>
    ENVIRONMENT QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QTEST_FUNCTION_TIMEOUT=60000)
endif()
