# Translations: every entry finished, none obsolete, placeholders and access
# keys as in the source; and a fixture proving the check sees each fault.
quorvale_test(translations_complete TIMEOUT 60
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/check_translations.py
          ${PROJECT_SOURCE_DIR} ${QUORVALE_LUPDATE} ${CMAKE_CURRENT_BINARY_DIR}/l10n-scratch)
# Six faults in the fixture, each named; the one sound entry is not.
quorvale_test(translations_check_sees_faults TIMEOUT 60
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/check_translations.py --ts
          ${CMAKE_CURRENT_SOURCE_DIR}/l10n/faulty.ts
  PROPERTIES PASS_REGULAR_EXPRESSION
  "'Score: %1 of %2': placeholders.*'Score: %4.1f of %2d': placeholders.*'Group %1': unfinished.*'Gone from the code': vanished.*'&Continue': access key.*'Reset': empty translation.*\n6 problems")

# Each language keeps its glossary's words and quote marks; and a fixture
# with a planted fault of every kind the check knows.
quorvale_test(translations_follow_glossary TIMEOUT 60
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/check_glossary.py ${PROJECT_SOURCE_DIR})
quorvale_test(translations_glossary_check_sees_faults TIMEOUT 60
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/check_glossary.py --glossary
          ${CMAKE_CURRENT_SOURCE_DIR}/l10n/faulty_glossary.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/l10n/faulty_glossary.ts
          ${CMAKE_CURRENT_SOURCE_DIR}/l10n/faulty_glossary.po
  PROPERTIES PASS_REGULAR_EXPRESSION
  "tsv:11: not a glossary row.*'Seed: %1': '.*seed.*' not as /numéro de fiche/.*'Seed: %1': avoided /.*graines.*/.*'Allowed Operations': '.*operations.*' not as /opération/.*'e.g. \"\\+-x/\"': quotes \"\".*'Click the \"Generate New Problem\" button': quotes “”.*\"not '%1'\": quotes «».*\"not '%1'\": no non-breaking space before '»'.*'You got it!': no non-breaking space before '!'.*faulty_glossary.po: 'Pick two operations': '.*operations.*' not as /opération/.*tsv:6: '.*widget.*' is in no English text\n11 problems")

# The language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the
# toolkit reads them; no match keeps the English source texts.
add_executable(language_probe ${CMAKE_CURRENT_SOURCE_DIR}/l10n/language_probe.cpp)
target_link_libraries(language_probe PRIVATE quorvale_ui)
add_dependencies(language_probe quorvale_translations)
set(quorvale_language_cases
  "german|LANG=de_DE.UTF-8|language=<de> game=<Abbrechen> qt=<Abbrechen>"
  "plain C|LANG=C|language=<> game=<Cancel> qt=<Cancel>"
  "no variable at all||language=<> game=<Cancel> qt=<Cancel>"
  "english|LANG=en_US.UTF-8|language=<> game=<Cancel>"
  "french region|LANG=fr_CA.UTF-8|language=<fr> game=<Annuler> qt=<Annuler>"
  "LC_ALL over LANG|LANG=de_DE.UTF-8,LC_ALL=es_ES.UTF-8|language=<es> game=<Cancelar>"
  "LC_MESSAGES over LANG|LANG=de_DE.UTF-8,LC_MESSAGES=it_IT.UTF-8|language=<it> game=<Annulla>"
  "LANGUAGE list|LANG=de_DE.UTF-8,LANGUAGE=xx:nl:de|language=<nl> game=<Annuleren>"
  "brazilian|LANG=pt_BR.UTF-8|language=<pt_BR> game=<Cancelar>"
  "unshipped|LANG=ja_JP.UTF-8|language=<> game=<Cancel>")
foreach(case ${quorvale_language_cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 env)
  string(REPLACE "," ";" env "${env}")
  list(GET fields 2 expected)
  quorvale_test("language_from_environment: ${name}" TIMEOUT 30
    COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES
            --unset=LANG ${env} $<TARGET_FILE:language_probe>
    PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endforeach()
