# Desktop integration and the program folder: the freedesktop validators on
# the menu entry and the metainfo, and real installs into temporary folders.
set(quorvale_data ${PROJECT_SOURCE_DIR}/data)

add_test(NAME desktop_entry_valid
         COMMAND desktop-file-validate ${quorvale_data}/org.quorvale.quorvale.desktop)
add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net ${quorvale_data}/org.quorvale.quorvale.metainfo.xml)
# desktop-file-validate reports warnings with exit status 0.
set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:")

add_test(NAME install_program_folder
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh folder ${CMAKE_COMMAND}
                 ${CMAKE_BINARY_DIR})
add_test(NAME install_package_archive
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh archive ${CMAKE_CPACK_COMMAND}
                 ${CMAKE_BINARY_DIR})
set_tests_properties(install_program_folder install_package_archive PROPERTIES TIMEOUT 120)

include(${CMAKE_CURRENT_SOURCE_DIR}/wayland.cmake)
