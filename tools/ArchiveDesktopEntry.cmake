# CPack step before packing: the archive is unpacked to a place unknown now,
# so its desktop entry gets back the plain Exec=Quorvale instead of the
# staging path; install-desktop-entry.sh sets the real one after unpacking.
cmake_path(GET CPACK_QUORVALE_DESKTOP_SOURCE FILENAME name)
file(COPY_FILE "${CPACK_QUORVALE_DESKTOP_SOURCE}"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/share/applications/${name}")
