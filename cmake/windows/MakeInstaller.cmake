# cmake -DBUILD=... -DROOT=... -DMAKENSIS=... -DSCRIPT=... -DVERSION=...
#       -DICON=... -DOUTPUT=... -P MakeInstaller.cmake
# Installs the build into ROOT afresh, lists what the uninstaller removes
# (exactly the installed files and folders, so that a folder the player chose
# keeps everything else) and runs makensis on SCRIPT.
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${ROOT}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
# The deepest folder first: each is empty by the time its turn comes.
list(SORT folders ORDER DESCENDING)

set(removal "; Written by MakeInstaller.cmake: the installed files, then their folders.\n")
set(bytes 0)
foreach(file ${files})
  string(REPLACE "/" "\\" name "${file}")
  string(APPEND removal "Delete \"$INSTDIR\\${name}\"\n")
  file(SIZE ${ROOT}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
foreach(folder ${folders})
  string(REPLACE "/" "\\" name "${folder}")
  string(APPEND removal "RMDir \"$INSTDIR\\${name}\"\n")
endforeach()
set(removal_file ${BUILD}/installer-files.nsh)
file(WRITE ${removal_file} "${removal}")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(
  COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DROOT=${ROOT} -DICON=${ICON}
          -DREMOVAL=${removal_file} -DSIZE_KB=${kilobytes} -DOUTPUT=${OUTPUT} ${SCRIPT}
  COMMAND_ERROR_IS_FATAL ANY)
