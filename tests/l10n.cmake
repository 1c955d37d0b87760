# Translations: every entry finished, none obsolete, placeholders and access
# keys as in the source; and a fixture proving the check sees each fault.
add_test(NAME translations_complete
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/check_translations.py
                 ${PROJECT_SOURCE_DIR} ${QUORVALE_LUPDATE} ${CMAKE_CURRENT_BINARY_DIR}/l10n-scratch)
add_test(NAME translations_check_sees_faults
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/check_translations.py --ts
                 ${CMAKE_CURRENT_SOURCE_DIR}/l10n/faulty.ts)
# Six faults in the fixture, each named; the one sound entry is not.
set_tests_properties(translations_check_sees_faults PROPERTIES PASS_REGULAR_EXPRESSION
  "'Score: %1 of %2': placeholders.*'Score: %4.1f of %2d': placeholders.*'Group %1': unfinished.*'Gone from the code': vanished.*'&Continue': access key.*'Reset': empty translation.*\n6 problems")
set_tests_properties(translations_complete translations_check_sees_faults PROPERTIES TIMEOUT 60)
