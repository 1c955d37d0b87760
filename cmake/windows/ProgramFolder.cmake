# The program folder on Windows, `cmake --install <build> --prefix DIR`, and
# its portable zip, `cpack` in the build folder
# (Quorvale-<version>-windows-x64.zip, the folder inside):
#   DIR/Quorvale.exe, DIR/*.jpg, DIR/*.wav   the game and the reward media
#                                            (Options writes Quorvale.ini here)
#   DIR/libquorvale_{sound,progress,teacher}.dll   the modules
#   DIR/help/window-<language>.png           the help's picture of the window
#   DIR/translations/                        the game's and Qt's translations
#   DIR/fonts/                               DejaVu Sans, for printed pages
#   DIR/Qt6*.dll, DIR/{platforms,styles,sqldrivers}/, DIR/qt.conf   Qt, found
#                                            beside the game
#   DIR/libgcc_s_seh-1.dll, libstdc++-6.dll, libwinpthread-1.dll   mingw's runtime
# Every DLL and executable stripped. Included by cmake/Install.cmake.
# The installed layout (QUORVALE_LAYOUT=SYSTEM) installs the same folder,
# less the README of the portable folder, and packs it into the installer
# (cmake/windows/Installer.cmake) instead of the zip.
set(quorvale_qt ${QUORVALE_WINDOWS_PREFIX})
set(quorvale_qt_dlls Core Gui Widgets Sql PrintSupport)
list(TRANSFORM quorvale_qt_dlls PREPEND ${quorvale_qt}/bin/Qt6)
list(TRANSFORM quorvale_qt_dlls APPEND .dll)

# The posix-thread compiler's own runtime, where it keeps it.
set(quorvale_runtime)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "mingw-w64's ${dll} is not where ${CMAKE_CXX_COMPILER} says")
  endif()
  list(APPEND quorvale_runtime ${found})
endforeach()

# Qt's translations of its own dialogs, from the host's architecture-free files.
set(quorvale_qt_translations)
foreach(lang ${QUORVALE_LANGUAGES})
  set(qm /usr/share/qt6/translations/qtbase_${lang}.qm)
  if(EXISTS ${qm})
    list(APPEND quorvale_qt_translations ${qm})
  endif()
endforeach()

install(TARGETS Quorvale RUNTIME DESTINATION .)
install(TARGETS quorvale_sound quorvale_progress quorvale_teacher LIBRARY DESTINATION .)
install(FILES ${QUORVALE_MEDIA_FILES} DESTINATION .)
if(QUORVALE_LAYOUT STREQUAL "FOLDER")
  install(FILES ${quorvale_data}/README-windows.txt DESTINATION . RENAME README.txt)
endif()
install(FILES ${QUORVALE_HELP_PICTURES} DESTINATION help)
install(FILES ${quorvale_qt_translations} DESTINATION translations)
# The faces printed pages are set in, which Windows does not have: Debian's
# own files, with their licence.
set(quorvale_dejavu /usr/share/fonts/truetype/dejavu)
install(FILES ${quorvale_dejavu}/DejaVuSans.ttf ${quorvale_dejavu}/DejaVuSans-Bold.ttf
        DESTINATION fonts)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts
        RENAME DejaVu-licence.txt)
install(FILES ${quorvale_qt_dlls} ${quorvale_runtime} DESTINATION .)
install(FILES ${quorvale_qt}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${quorvale_qt}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES ${quorvale_qt}/plugins/sqldrivers/qsqlite.dll DESTINATION sqldrivers)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(CODE "
  file(GLOB_RECURSE binaries \"\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\${CMAKE_INSTALL_PREFIX}/*.exe\")
  foreach(binary \${binaries})
    execute_process(COMMAND [==[${CMAKE_STRIP}]==] --strip-unneeded \${binary} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"cannot strip \${binary}\")
    endif()
  endforeach()")

if(QUORVALE_LAYOUT STREQUAL "SYSTEM")
  include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
  return()
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quorvale)
set(CPACK_PACKAGE_VENDOR "The Quorvale developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arithmetic puzzle for learners")
set(CPACK_PACKAGE_FILE_NAME Quorvale-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
