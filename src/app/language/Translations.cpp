#include "Translations.h"

#include "Install.h"
#include "RegularFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace quorvale {

namespace {

// A translator and the bytes it was loaded from, which must outlive it.
struct LoadedTranslator {
    std::unique_ptr<QTranslator> Translator;
    QByteArray Data;
};

std::vector<LoadedTranslator>& Installed() {
    static std::vector<LoadedTranslator> translators;
    return translators;
}

void RemoveInstalled() {
    for (const auto& t : Installed())
        QCoreApplication::removeTranslator(t.Translator.get());
    Installed().clear();
}

void InstallLoaded(LoadedTranslator loaded) {
    QCoreApplication::installTranslator(loaded.Translator.get());
    Installed().push_back(std::move(loaded));
}

// The game's own texts, read as bytes so that a folder whose name is not
// UTF-8 (kept as FileName.h keeps names) is found like any other.
bool InstallShippedTranslator(const QString& file, const QString& folder) {
    constexpr qint64 LargestTranslation = 16 * 1024 * 1024;
    LoadedTranslator loaded{std::make_unique<QTranslator>(), {}};
    try {
        loaded.Data = ReadPlayerFile(folder + QLatin1Char('/') + file + QStringLiteral(".qm"),
                                     LargestTranslation);
    } catch (const FileReadError&) {
        return false;
    }
    if (!loaded.Translator->load(reinterpret_cast<const uchar*>(loaded.Data.constData()),
                                 static_cast<int>(loaded.Data.size())))
        return false;
    InstallLoaded(std::move(loaded));
    return true;
}

// The toolkit's texts, from the system's folder.
bool InstallQtTranslator(const QString& file, const QString& folder) {
    LoadedTranslator loaded{std::make_unique<QTranslator>(), {}};
    if (!loaded.Translator->load(file, folder))
        return false;
    InstallLoaded(std::move(loaded));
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

// The language InstallTranslations installed last.
QString& Current() {
    static QString language;
    return language;
}

} // namespace

QStringList ShippedLanguages() {
    // From the build's language list (cmake/Languages.cmake).
    return QStringLiteral(QUORVALE_LANGUAGES).split(QLatin1Char(','));
}

QString TranslationsFolder() {
    return ShippedDataFolder() + QStringLiteral("translations");
}

QString InstalledLanguage() {
    return Current();
}

QString InstallTranslations(const QLocale& locale) {
    RemoveInstalled();
    Current().clear();
    for (const QString& ui : locale.uiLanguages()) {
        const QString language = ShippedMatch(ui);
        if (language.isEmpty())
            continue;
        if (!InstallShippedTranslator(QStringLiteral("quorvale_") + language, TranslationsFolder()))
            continue;
        // The standard buttons and dialogs of the toolkit, from the system.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!InstallQtTranslator(QStringLiteral("qtbase_") + language, qtFolder))
            InstallQtTranslator(
                QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0), qtFolder);
        Current() = language;
        return language;
    }
    return {};
}

} // namespace quorvale
