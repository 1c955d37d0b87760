# The installer of the installed layout, for one user without administrator
# rights: `cmake --build <build> --target installer` installs this build into
# <build>/installer-root and packs that folder with NSIS's makensis
# (cmake/windows/Installer.nsi) into
#   QUORVALE_INSTALLER_DIR/Quorvale-<version>-windows-x64-setup.exe
# beside the portable zip when the "windows-installed" preset builds it.
# Included by cmake/windows/ProgramFolder.cmake.
find_program(QUORVALE_MAKENSIS makensis REQUIRED)
set(QUORVALE_INSTALLER_DIR ${PROJECT_BINARY_DIR} CACHE PATH "Where the installer is written")

set(quorvale_installer
    ${QUORVALE_INSTALLER_DIR}/Quorvale-${PROJECT_VERSION}-windows-x64-setup.exe)
add_custom_target(installer
  COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DROOT=${PROJECT_BINARY_DIR}/installer-root
          -DMAKENSIS=${QUORVALE_MAKENSIS} -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/Installer.nsi
          -DVERSION=${PROJECT_VERSION} -DICON=${QUORVALE_WINDOWS_ICON}
          -DOUTPUT=${quorvale_installer} -P ${CMAKE_CURRENT_LIST_DIR}/MakeInstaller.cmake
  COMMENT "Packing ${quorvale_installer}" VERBATIM)
# What the install rules copy; the target itself is never part of "all".
add_dependencies(installer Quorvale quorvale_sound quorvale_progress quorvale_teacher
                 quorvale_media quorvale_help_pictures quorvale_translations)
