#include "Translations.h"

#include "Install.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace quorvale {

namespace {

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void RemoveInstalled() {
    for (const auto& t : Installed())
        QCoreApplication::removeTranslator(t.get());
    Installed().clear();
}

bool InstallTranslator(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
    return true;
}

// "pt-BR" or "de_DE" -> the shipped suffix it asks for, best match first.
QString ShippedMatch(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList shipped = ShippedLanguages();
    if (shipped.contains(name))
        return name;
    // "de_AT" reads German; "pt" alone is taken as Brazilian Portuguese,
    // the only Portuguese shipped, but "pt_PT" is not.
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (shipped.contains(base))
        return base;
    if (name == base) {
        for (const QString& s : shipped)
            if (s.section(QLatin1Char('_'), 0, 0) == base)
                return s;
    }
    return {};
}

} // namespace

QStringList ShippedLanguages() {
    // From the build's language list (cmake/Languages.cmake).
    return QStringLiteral(QUORVALE_LANGUAGES).split(QLatin1Char(','));
}

QString TranslationsFolder() {
    return ShippedDataFolder() + QStringLiteral("translations");
}

QString InstallTranslations(const QLocale& locale) {
    RemoveInstalled();
    for (const QString& ui : locale.uiLanguages()) {
        const QString language = ShippedMatch(ui);
        if (language.isEmpty())
            continue;
        if (!InstallTranslator(QStringLiteral("quorvale_") + language, TranslationsFolder()))
            continue;
        // The standard buttons and dialogs of the toolkit, from the system.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!InstallTranslator(QStringLiteral("qtbase_") + language, qtFolder))
            InstallTranslator(QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0), qtFolder);
        return language;
    }
    return {};
}

} // namespace quorvale
