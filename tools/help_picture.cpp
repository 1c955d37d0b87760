// Draws the help's picture of the main window, marked by HelpPicture, in
// English and in every shipped language, from the real window at a fixed
// seed with the default settings:
//   quorvale_help_picture FOLDER   (writes FOLDER/window-<language>.png)
// It runs offscreen in folders of its own, so it reads no player's settings
// and writes nothing but the pictures.
#include "Fonts.h"
#include "HelpPicture.h"
#include "Install.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "Translations.h"
#include "U_Quorvale.h"
#include "Windowless.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>

using namespace quorvale;

namespace {

// A sample whose solution shows every part of the window.
constexpr uint64_t PictureSeed = 20261223;

// Runs the event loop until done() or the deadline.
template <typename F> bool WaitFor(F done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool Draw(const QString& language, const QString& file) {
    InstallTranslations(QLocale(language));
    SetStartSeed(PictureSeed);
    TForm1 window;
    window.show();
    const QLabel* problem = window.findChild<QLabel*>(QStringLiteral("ProbLbl"));
    if (!problem || !WaitFor([&] { return !problem->text().isEmpty(); }, 20000))
        return false;
    // The caption and the dialogs, made after the first frame, come too.
    WaitFor([] { return false; }, 100);
    return MarkedWindowPicture(window).save(file, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: quorvale_help_picture FOLDER\n", stderr);
        return 2;
    }
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    quorvale::UseWindowlessPlatform();
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    // The translations beside this program, whatever layout the game is
    // built for; the defaults, since the settings are read from home.
    SetInstallForTesting(Install::ProgramFolder);
    SetProgramFolderForTesting(home.path());
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (const QString& language : QStringList{QStringLiteral("en")} + ShippedLanguages())
        if (!Draw(language, folder + QStringLiteral("/window-%1.png").arg(language))) {
            std::fprintf(stderr, "quorvale_help_picture: cannot draw the %s window\n",
                         qPrintable(language));
            return 1;
        }
    return 0;
}
