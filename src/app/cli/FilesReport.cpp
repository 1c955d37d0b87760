#include "FilesReport.h"

#include "AppSettings.h"
#include "FileName.h"
#include "Install.h"
#include "SoundPlayer.h"
#include "Ureward.h"

namespace quorvale {

namespace {

// A path as one line of text: bytes that are not UTF-8, and control
// characters (a newline in a name would split its line), shown as \xHH.
QString LinePath(const QString& path) {
    QString out;
    for (const QChar c : DisplayFileName(path)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QString::asprintf("\\x%02X", static_cast<unsigned>(c.unicode()));
        else
            out += c;
    }
    return out;
}

} // namespace

// Paths and file kinds, kept in English like the option names beside them.
QString FilesHelp() {
    const Folders folders = CurrentFolders();
    QString text = QStringLiteral("\nFiles:\n  %1\n      the settings, written by OK in Options\n")
                       .arg(LinePath(SettingsFilePath()));
    for (const QString& folder : folders.Rewards)
        text += QStringLiteral("  %1\n      reward pictures (*.jpg) and sounds (*.wav)\n")
                    .arg(LinePath(folder));
    return text;
}

QString FilesReport() {
    QString text = QStringLiteral("settings: %1\n").arg(LinePath(SettingsFilePath()));
    for (const QString& folder : CurrentFolders().Rewards)
        text += QStringLiteral("reward folder: %1\n").arg(LinePath(folder));
    QStringList names;
    ListFiles(QStringLiteral("*.jpg"), names);
    for (const QString& name : names)
        text += QStringLiteral("picture: %1\n").arg(LinePath(RewardFilePath(name)));
    ListFiles(QStringLiteral("*.wav"), names);
    for (const QString& name : names)
        text += QStringLiteral("sound: %1\n").arg(LinePath(RewardFilePath(name)));
    text += QStringLiteral("sound module: %1\n").arg(LinePath(DefaultSoundModulePath()));
    return text;
}

} // namespace quorvale
