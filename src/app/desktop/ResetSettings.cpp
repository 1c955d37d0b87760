#include "ResetSettings.h"

#include "AppSettings.h"
#include "TranslationContext.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace quorvale {

namespace {
void Say(std::FILE* to, const QString& text, QString* told) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), to);
    if (told)
        *told += (told->isEmpty() ? QString() : QStringLiteral("\n")) + text;
}
constexpr TranslationContext Tr{"ResetSettings"};
} // namespace

int ResetSettings(QString* told) {
    const QString path = SettingsFilePath();
    QFile file(path);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        Say(stdout,
            Tr(QT_TRANSLATE_NOOP("ResetSettings", "There is no settings file %1: the "
                                                  "game already starts with the defaults."))
                .arg(path),
            told);
        return 0;
    }
    Say(stdout, Tr(QT_TRANSLATE_NOOP("ResetSettings", "Removing the settings file %1.")).arg(path),
        told);
    if (!file.remove()) {
        Say(stderr,
            Tr(QT_TRANSLATE_NOOP("ResetSettings", "Quorvale: cannot remove %1: %2"))
                .arg(path, file.errorString()),
            told);
        return 1;
    }
    return 0;
}

} // namespace quorvale
