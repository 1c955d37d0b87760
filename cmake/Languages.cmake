# The languages the game ships besides English: the one list the build, the
# game (Translations.cpp), the desktop catalogues and the test scripts
# (scripts/languages.sh) all read. Adding a language starts here.
set(QUORVALE_LANGUAGES de es fr it nl pt_BR)
