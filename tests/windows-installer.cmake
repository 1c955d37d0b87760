# The installer that the windows-installed preset packs beside this build
# (scripts/windows.sh makes it after the game), installed, played and
# uninstalled under Wine in a prefix of its own. Without the installer the
# test fails: a Windows leg that did not run must not pass.
set(quorvale_setup ${PROJECT_BINARY_DIR}/Quorvale-${PROJECT_VERSION}-windows-x64-setup.exe)
# The folder that preset packed, against which the installed files are checked.
set(quorvale_packed ${PROJECT_SOURCE_DIR}/build/windows-installed/installer-root)
quorvale_test(windows_installer TIMEOUT 240
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows-installer.sh ${quorvale_setup} ${quorvale_packed}
          ${CMAKE_CURRENT_BINARY_DIR}/windows-installer)
