# The installable program folder. `cmake --install <build> --prefix DIR` gives
#   DIR/Quorvale, DIR/*.jpg, DIR/*.wav   the game and the reward media beside it
#                                        (the game reads them from its own folder
#                                        and writes Quorvale.ini there)
#   DIR/libquorvale_sound.so             the sound player, loaded on the first sound
#   DIR/share/{applications,icons,metainfo}/...   desktop integration
# and `cpack` packs the same folder as a .tar.gz. Qt comes from the system, so
# the folder needs no RPATH and can be moved as a whole.
if(NOT TARGET Quorvale)
  return() # an engine-only build has nothing to install
endif()

set(QUORVALE_APP_ID org.quorvale.quorvale)
set(quorvale_data ${PROJECT_SOURCE_DIR}/data)

add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
add_subdirectory(${PROJECT_SOURCE_DIR}/media ${PROJECT_BINARY_DIR}/media)
add_subdirectory(${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data)

set_target_properties(Quorvale quorvale_sound PROPERTIES INSTALL_RPATH "")
install(TARGETS Quorvale RUNTIME DESTINATION .)
install(TARGETS quorvale_sound LIBRARY DESTINATION .)
install(FILES ${QUORVALE_MEDIA_FILES} DESTINATION .)
install(FILES ${quorvale_data}/README.txt DESTINATION .)
install(PROGRAMS ${quorvale_data}/install-desktop-entry.sh DESTINATION .)

install(FILES ${quorvale_data}/${QUORVALE_APP_ID}.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${QUORVALE_ICON_SIZES})
  install(FILES ${QUORVALE_ICON_DIR}/${size}x${size}/${QUORVALE_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUORVALE_METAINFO_FILE} DESTINATION share/metainfo)

# The desktop entry learns the game's absolute path only at install time.
install(CODE "
  set(QUORVALE_DESKTOP_SOURCE [==[${QUORVALE_DESKTOP_FILE}]==])
  set(QUORVALE_DESKTOP_WORK [==[${PROJECT_BINARY_DIR}/data/installed]==])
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
