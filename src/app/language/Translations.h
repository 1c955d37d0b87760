// The player's language: the game's own translations and Qt's, chosen from
// the user's language settings.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorvale {

// The languages the game ships, as the suffixes of its translation files.
QStringList ShippedLanguages();

// Where the compiled translations are looked for: "translations" beside the
// executable (build tree and program folder alike).
QString TranslationsFolder();

// Installs the game's translation and Qt's own for the first of the
// locale's UI languages that the game ships; anything installed by an
// earlier call is removed first. Returns the language used, or an empty
// string when none matches and the English source texts stay.
QString InstallTranslations(const QLocale& locale = QLocale());
// What the last InstallTranslations returned.
QString InstalledLanguage();

} // namespace quorvale
