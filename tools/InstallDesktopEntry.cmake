# Install step: writes the desktop entry with every Exec= (the entry's and its
# actions') set to the absolute path of the installed game, so the entry works
# from any install folder.
# Needs QUORVALE_DESKTOP_SOURCE (the entry) and QUORVALE_DESKTOP_WORK (a
# scratch folder in the build tree); QUORVALE_DESKTOP_EXE is the game below
# the prefix (Quorvale when unset). A command in /usr/bin, /usr/games or their
# /usr/local twins is named plainly, as the menu finds it on the PATH.
if(NOT QUORVALE_DESKTOP_EXE)
  set(QUORVALE_DESKTOP_EXE Quorvale)
endif()
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix ${QUORVALE_DESKTOP_EXE} OUTPUT_VARIABLE exe)
cmake_path(GET exe PARENT_PATH exe_folder)
if(exe_folder MATCHES "^/usr(/local)?/(bin|games)$")
  cmake_path(GET exe FILENAME exe)
endif()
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

# Every Exec= names the game first: the entry's own and each action's, whose
# arguments stay as they are.
file(READ "${QUORVALE_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=Quorvale([^\n]*)" "\nExec=@QUORVALE_EXEC@\\1" entry "${entry}")
if(arg MATCHES "^[A-Za-z0-9_.-]+$") # a plain command name needs no quotes
  string(REPLACE "@QUORVALE_EXEC@" "${arg}" entry "${entry}")
else()
  string(REPLACE "@QUORVALE_EXEC@" "\"${arg}\"" entry "${entry}")
endif()

cmake_path(GET QUORVALE_DESKTOP_SOURCE FILENAME name)
file(WRITE "${QUORVALE_DESKTOP_WORK}/${name}" "${entry}")
# file(INSTALL) honours DESTDIR and records the file in the install manifest.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${QUORVALE_DESKTOP_WORK}/${name}")
