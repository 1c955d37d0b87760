/*
 * Keeps one process-wide settings object, replaced as a whole, and derives the settings file's
 * path afresh from the current install's folders.
 */
#include "AppSettings.h"

#include "FileName.h"
#include "Install.h"

#include <QFile>
#include <QLocale>

namespace quorvale {

namespace {
Settings& Current() {
    static Settings settings;
    return settings;
}
} // namespace

const Settings& CurrentSettings() {
    return Current();
}
void SetCurrentSettings(const Settings& settings) {
    // Assigned in place, so references already taken from CurrentSettings see the new values.
    Current() = settings;
}

QString SettingsFilePath() {
    // The folder already ends in "/", so the name follows directly.
    return CurrentFolders().Settings +
           QString::fromLatin1(SettingsFileName.data(),
                               static_cast<qsizetype>(SettingsFileName.size()));
}

std::string SettingsFilePathBytes() {
    return FileNameToBytes(SettingsFilePath()).toStdString();
}

std::string LocaleDecimalSeparator() {
    // UTF-8, so the separator may take several bytes.
    return QLocale().decimalPoint().toStdString();
}

} // namespace quorvale
