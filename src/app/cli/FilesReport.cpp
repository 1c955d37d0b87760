#include "FilesReport.h"

#include "AppSettings.h"
#include "Install.h"
#include "SoundPlayer.h"
#include "Ureward.h"

namespace quorvale {

// Paths and file kinds, kept in English like the option names beside them.
QString FilesHelp() {
    const Folders folders = CurrentFolders();
    QString text = QStringLiteral("\nFiles:\n  %1\n      the settings, written by OK in Options\n")
                       .arg(SettingsFilePath());
    for (const QString& folder : folders.Rewards)
        text +=
            QStringLiteral("  %1\n      reward pictures (*.jpg) and sounds (*.wav)\n").arg(folder);
    return text;
}

QString FilesReport() {
    QString text = QStringLiteral("settings: %1\n").arg(SettingsFilePath());
    for (const QString& folder : CurrentFolders().Rewards)
        text += QStringLiteral("reward folder: %1\n").arg(folder);
    QStringList names;
    ListFiles(QStringLiteral("*.jpg"), names);
    for (const QString& name : names)
        text += QStringLiteral("picture: %1\n").arg(RewardFilePath(name));
    ListFiles(QStringLiteral("*.wav"), names);
    for (const QString& name : names)
        text += QStringLiteral("sound: %1\n").arg(RewardFilePath(name));
    text += QStringLiteral("sound module: %1\n").arg(DefaultSoundModulePath());
    return text;
}

} // namespace quorvale
