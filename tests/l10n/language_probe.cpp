// Prints the language the game picks from the environment, and a text of
// its own and one of Qt's in that language, for the tests in l10n.cmake.
#include "Translations.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString language = quorvale::InstallTranslations();
    std::printf("language=<%s> game=<%s> qt=<%s>\n", qPrintable(language),
                qPrintable(QCoreApplication::translate("TForm2", "Cancel")),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}
