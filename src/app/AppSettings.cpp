/*
 * Holds the one set of settings the whole process shares, and works out the path of the settings
 * file in the program's folder.
 */
#include "AppSettings.h"

#include "ProgramFolder.h"

#include <QFile>
#include <QLocale>

namespace quorvale {

namespace {
Settings& Current() {
    static Settings settings;
    return settings;
}
} // namespace

// The reference stays valid for the whole run and shows whatever SetCurrentSettings stores later.
const Settings& CurrentSettings() {
    return Current();
}
void SetCurrentSettings(const Settings& settings) {
    Current() = settings;
}

QString SettingsFilePath() {
    return ProgramFolder() + QString::fromLatin1(SettingsFileName.data(),
                                                 static_cast<qsizetype>(SettingsFileName.size()));
}

std::string SettingsFileBytes() {
    return QFile::encodeName(SettingsFilePath()).toStdString();
}

std::string LocaleDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

} // namespace quorvale
