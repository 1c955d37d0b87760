/*
 * Deletes the settings file and reports each step, either to the standard streams alone or also in
 * message boxes. Both entry points first test whether anything is at the path and treat nothing
 * there as success. The asking one leaves the deletion to the plain one, collects its lines in a
 * string and hands its status back.
 */
#include "ResetSettings.h"

#include "AppSettings.h"
#include "Messages.h"
#include "TranslationContext.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

namespace quorvale {

namespace {
// The stream gets a line break after each text; told gets one only between texts, so a box shows
// no empty last line.
void Say(std::FILE* to, const QString& text, QString* told) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), to);
    if (told)
        *told += (told->isEmpty() ? QString() : QStringLiteral("\n")) + text;
}
constexpr TranslationContext Tr{"ResetSettings"};
// A dangling link at the settings path is there to be removed too.
bool Present(const QString& path) {
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}
QString NoFileText(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("ResetSettings", "There is no settings file %1: the "
                                                 "game already starts with the defaults."))
        .arg(path);
}
} // namespace

int ResetSettings(QString* told) {
    const QString path = SettingsFilePath();
    QFile file(path);
    if (!Present(path)) {
        Say(stdout, NoFileText(path), told);
        return 0;
    }
    Say(stdout, Tr(QT_TRANSLATE_NOOP("ResetSettings", "Removing the settings file %1.")).arg(path),
        told);
    // A failure here comes after the "Removing" line, so told then holds two lines: that one and
    // the reason.
    if (!file.remove()) {
        Say(stderr,
            Tr(QT_TRANSLATE_NOOP("ResetSettings", "Quorvale: cannot remove %1: %2"))
                .arg(path, file.errorString()),
            told);
        return 1;
    }
    return 0;
}

int AskAndResetSettings() {
    const QString path = SettingsFilePath();
    if (!Present(path)) {
        QString told;
        Say(stdout, NoFileText(path), &told);
        ShowMessage(nullptr, told);
        return 0;
    }
    // No is the default button, so pressing Enter at once keeps the file; any answer but Yes does
    // the same.
    const auto answer = QMessageBox::question(
        nullptr, QStringLiteral("Quorvale"),
        Tr(QT_TRANSLATE_NOOP("ResetSettings", "Remove the settings file %1? The game then "
                                              "starts with the default settings."))
            .arg(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        Say(stdout,
            Tr(QT_TRANSLATE_NOOP("ResetSettings", "The settings file %1 is kept.")).arg(path),
            nullptr);
        return 0;
    }
    QString told;
    const int status = ResetSettings(&told);
    // On failure the box repeats the collected lines, reason included; on success it replaces the
    // "Removing" line with one that says the removal is done.
    ShowMessage(nullptr, status != 0 ? told
                                     : Tr(QT_TRANSLATE_NOOP("ResetSettings",
                                                            "Removed the settings file %1: the "
                                                            "game starts with the default "
                                                            "settings."))
                                           .arg(path));
    return status;
}

} // namespace quorvale
