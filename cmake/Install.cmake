# Two layouts (cmake/Layout.cmake). The program folder, QUORVALE_LAYOUT=FOLDER:
# `cmake --install <build> --prefix DIR` gives
#   DIR/Quorvale, DIR/*.jpg, DIR/*.wav   the game and the reward media beside it
#                                        (the game reads them from its own folder
#                                        and writes Quorvale.ini there)
#   DIR/libquorvale_sound.so             the sound player, loaded on the first sound
#   DIR/libquorvale_progress.so          the record of play, loaded when first needed
#   DIR/help/window-<language>.png       the help's picture of the window
#   DIR/libquorvale_teacher.so           the worksheet and class report windows, loaded
#                                        when one is first opened
#   DIR/share/{applications,icons,metainfo}/...   desktop integration
# and `cpack` packs the same folder as a .tar.gz. Qt comes from the system, so
# the folder needs no RPATH and can be moved as a whole.
# The system install, QUORVALE_LAYOUT=SYSTEM, `--prefix /usr` (or /opt/...):
#   bin/quorvale                         the game
#   lib/.../quorvale/libquorvale_sound.so, libquorvale_progress.so, libquorvale_teacher.so
#   share/quorvale/*.jpg, *.wav          the shipped rewards
#   share/quorvale/help/*.png            the help's picture of the window
#   share/{applications,icons,metainfo,man/man6}/...
#   share/doc/quorvale/README.md         the guide, which the manual page names
# Nothing of it is written at run time (Layout.h).
if(NOT TARGET Quorvale)
  return() # an engine-only build has nothing to install
endif()

set(QUORVALE_APP_ID org.quorvale.quorvale)
set(quorvale_data ${PROJECT_SOURCE_DIR}/data)

add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
add_subdirectory(${PROJECT_SOURCE_DIR}/media ${PROJECT_BINARY_DIR}/media)
add_subdirectory(${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data)

if(WIN32)
  include(${PROJECT_SOURCE_DIR}/cmake/windows/ProgramFolder.cmake)
  return()
endif()

set_target_properties(Quorvale quorvale_sound quorvale_progress quorvale_teacher PROPERTIES INSTALL_RPATH "")
if(QUORVALE_STRIP_INSTALL)
  # As `cmake --install --strip` would; read by the target rules below.
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()

if(QUORVALE_LAYOUT STREQUAL "SYSTEM")
  install(TARGETS Quorvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS quorvale_sound quorvale_progress quorvale_teacher LIBRARY DESTINATION ${QUORVALE_MODULE_DESTINATION})
  install(FILES ${QUORVALE_MEDIA_FILES} DESTINATION ${QUORVALE_DATA_DESTINATION})
  install(FILES ${quorvale_data}/quorvale.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${QUORVALE_HELP_PICTURES} DESTINATION ${QUORVALE_DATA_DESTINATION}/help)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvale)
  set(quorvale_desktop_exe ${CMAKE_INSTALL_BINDIR}/quorvale)
  # The software centre names the command as it is installed; the translated
  # metainfo exists only once built, so it is rewritten at install time.
  set(quorvale_metainfo ${PROJECT_BINARY_DIR}/data/system/${QUORVALE_APP_ID}.metainfo.xml)
  install(CODE "
    file(READ [==[${QUORVALE_METAINFO_FILE}]==] metainfo)
    string(REPLACE \"<binary>Quorvale</binary>\" \"<binary>quorvale</binary>\" metainfo \"\${metainfo}\")
    file(WRITE [==[${quorvale_metainfo}]==] \"\${metainfo}\")")
else()
  install(TARGETS Quorvale RUNTIME DESTINATION .)
  install(TARGETS quorvale_sound quorvale_progress quorvale_teacher LIBRARY DESTINATION .)
  install(FILES ${QUORVALE_MEDIA_FILES} DESTINATION .)
  install(FILES ${quorvale_data}/README.txt DESTINATION .)
  install(FILES ${QUORVALE_HELP_PICTURES} DESTINATION help)
  install(PROGRAMS ${quorvale_data}/install-desktop-entry.sh DESTINATION .)
  set(quorvale_desktop_exe Quorvale)
  set(quorvale_metainfo ${QUORVALE_METAINFO_FILE})
endif()

install(FILES ${quorvale_data}/${QUORVALE_APP_ID}.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${QUORVALE_ICON_SIZES})
  install(FILES ${QUORVALE_ICON_DIR}/${size}x${size}/${QUORVALE_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${quorvale_metainfo} DESTINATION share/metainfo)

# The desktop entry learns the game's absolute path only at install time.
install(CODE "
  set(QUORVALE_DESKTOP_SOURCE [==[${QUORVALE_DESKTOP_FILE}]==])
  set(QUORVALE_DESKTOP_WORK [==[${PROJECT_BINARY_DIR}/data/installed]==])
  set(QUORVALE_DESKTOP_EXE [==[${quorvale_desktop_exe}]==])
  include([==[${PROJECT_SOURCE_DIR}/tools/InstallDesktopEntry.cmake]==])
")

# The archive: one folder named after the version, unpacked wherever the user
# likes. Its final place is unknown when packing, so its desktop entry keeps
# the plain Exec=Quorvale and install-desktop-entry.sh fills in the path.
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME Quorvale)
set(CPACK_PACKAGE_VENDOR "The Quorvale developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arithmetic puzzle for learners")
set(CPACK_PACKAGE_FILE_NAME Quorvale-${PROJECT_VERSION}-Linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_QUORVALE_DESKTOP_SOURCE ${QUORVALE_DESKTOP_FILE})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/tools/ArchiveDesktopEntry.cmake)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/")
include(CPack)
