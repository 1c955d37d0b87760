/*
 * Builds the texts that tell where the game's files are: the paragraph added to the help text, and
 * the report that lists settings file, reward folders, pictures, sounds and sound module, one line
 * each. Both functions return the text and leave printing to the caller.
 */
#include "FilesReport.h"

#include "AppSettings.h"
#include "Layout.h"
#include "SoundPlayer.h"
#include "Ureward.h"

#include <QCoreApplication>

namespace quorvale {

namespace {
QString Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}
} // namespace

QString FilesHelp() {
    const Folders folders = CurrentFolders();
    QString text = Tr("\nFiles:\n  %1\n      the settings, written by OK in Options\n")
                       .arg(SettingsFilePath());
    for (const QString& folder : folders.Rewards)
        text += Tr("  %1\n      reward pictures (*.jpg) and sounds (*.wav)\n").arg(folder);
    return text;
}

QString FilesReport() {
    // Each path is filled in before its line is joined on, so a %1 inside a path is not replaced.
    QString text = Tr("settings: %1\n").arg(SettingsFilePath());
    for (const QString& folder : CurrentFolders().Rewards)
        text += Tr("reward folder: %1\n").arg(folder);
    QStringList names;
    ListFiles(QStringLiteral("*.jpg"), names);
    for (const QString& name : names)
        text += Tr("picture: %1\n").arg(RewardFilePath(name));
    ListFiles(QStringLiteral("*.wav"), names);
    for (const QString& name : names)
        text += Tr("sound: %1\n").arg(RewardFilePath(name));
    text += Tr("sound module: %1\n").arg(DefaultSoundModulePath());
    return text;
}

} // namespace quorvale
