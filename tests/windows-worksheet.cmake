# The Windows build's worksheet and key against the Linux build's of the same
# tree, read back with pdftotext (windows-worksheet/same-text.sh). The test
# command builds the Linux one first; without it this test fails.
quorvale_test(windows_worksheet_same_text TIMEOUT 180
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows-worksheet/same-text.sh $<TARGET_FILE:Quorvale>
          ${PROJECT_SOURCE_DIR}/build/default/bin/Quorvale
  ENVIRONMENT QUORVALE_UNDER_WINE=${CMAKE_CURRENT_SOURCE_DIR}/support/under-wine.sh
              QUORVALE_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-worksheet)
# The same from the program folder on a Wine shown none of the host's
# fonts, as a Windows without DejaVu Sans: the folder brings its faces.
quorvale_test(windows_worksheet_shipped_faces TIMEOUT 240
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows-worksheet/shipped-faces.sh ${CMAKE_BINARY_DIR}
          ${PROJECT_SOURCE_DIR}/build/default/bin/Quorvale
  ENVIRONMENT QUORVALE_UNDER_WINE=${CMAKE_CURRENT_SOURCE_DIR}/support/under-wine.sh
              QUORVALE_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-no-fonts)
