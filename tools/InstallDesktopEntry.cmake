# Install step: writes the desktop entry with Exec= set to the absolute path
# of the installed game, so the entry works from any install folder.
# Needs QUORVALE_DESKTOP_SOURCE (the entry) and QUORVALE_DESKTOP_WORK (a
# scratch folder in the build tree).
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix Quorvale OUTPUT_VARIABLE exe)
if(exe MATCHES "[\r\n]")
  message(FATAL_ERROR "A desktop entry cannot name a path with a line break: ${exe}")
endif()

# Quoted as the Desktop Entry rules ask: inside the double quotes ", `, $ and
# \ take a backslash; the value's own escaping then doubles every backslash,
# and a literal % is written %%.
set(arg "${exe}")
string(REPLACE "\\" "\\\\" arg "${arg}")
string(REPLACE "\"" "\\\"" arg "${arg}")
string(REPLACE "`" "\\`" arg "${arg}")
string(REPLACE "$" "\\$" arg "${arg}")
string(REPLACE "\\" "\\\\" arg "${arg}")
string(REPLACE "%" "%%" arg "${arg}")

file(READ "${QUORVALE_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=@QUORVALE_EXEC@" entry "${entry}")
string(REPLACE "@QUORVALE_EXEC@" "\"${arg}\"" entry "${entry}")

cmake_path(GET QUORVALE_DESKTOP_SOURCE FILENAME name)
file(WRITE "${QUORVALE_DESKTOP_WORK}/${name}" "${entry}")
# file(INSTALL) honours DESTDIR and records the file in the install manifest.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${QUORVALE_DESKTOP_WORK}/${name}")
