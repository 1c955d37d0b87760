# Which layout the game is built for (src/app/places/Install.h):
#   FOLDER  one program folder: the game, its sound module, the rewards and
#           the settings file side by side (the default, and a build tree's)
#   SYSTEM  a GNUInstallDirs install: bin/quorvale, the sound module under
#           the library folder, the rewards under share/quorvale/, settings
#           and the player's own rewards in the player's XDG folders; on
#           Windows the installer's folder, game and files together, with
#           the settings and the player's own in the account's AppData
set(QUORVALE_LAYOUT FOLDER CACHE STRING "Install layout: FOLDER (program folder) or SYSTEM")
set_property(CACHE QUORVALE_LAYOUT PROPERTY STRINGS FOLDER SYSTEM)
if(NOT QUORVALE_LAYOUT MATCHES "^(FOLDER|SYSTEM)$")
  message(FATAL_ERROR "QUORVALE_LAYOUT must be FOLDER or SYSTEM, not '${QUORVALE_LAYOUT}'")
endif()
option(QUORVALE_STRIP_INSTALL "Strip the binaries when installing" ON)

include(GNUInstallDirs)
set(QUORVALE_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvale)
set(QUORVALE_MODULE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/quorvale)
# The game finds both from its own folder, so the installed tree can be moved
# or unpacked anywhere.
file(RELATIVE_PATH QUORVALE_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quorvale)
file(RELATIVE_PATH QUORVALE_MODULE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/quorvale)
if(WIN32)
  # Windows installs a program into one folder of its own.
  set(QUORVALE_DATA_DESTINATION .)
  set(QUORVALE_MODULE_DESTINATION .)
  set(QUORVALE_DATA_FROM_BIN .)
  set(QUORVALE_MODULE_FROM_BIN .)
endif()

# The test suite plays the program-folder layout (the system one is played
# from the built package, tests/package/), so a system build has none.
if(QUORVALE_LAYOUT STREQUAL "SYSTEM" AND QUORVALE_BUILD_TESTS)
  message(STATUS "QUORVALE_LAYOUT=SYSTEM: the test suite is not built")
  set(QUORVALE_BUILD_TESTS OFF)
endif()

if(QUORVALE_LAYOUT STREQUAL "FOLDER")
  # A program folder in /usr or /usr/local would put the game, its media and a
  # settings file nobody may write among the system's folders. Declared first,
  # so that it runs before any other install rule writes a file.
  install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE p)
    if(p MATCHES \"^/usr(/local)?/?$\")
      message(FATAL_ERROR \"This build makes a program folder, not a system install. \"
        \"Configure with -DQUORVALE_LAYOUT=SYSTEM (cmake --preset system) to install into \${p}.\")
    endif()")
endif()
