// Plays three sets of four problems through the real main window, with real
// clicks on its columns and buttons, then opens Progress from the window's
// action and stays open, for the screenshots in docs/progress. Prints the
// Progress window's geometry once it shows the record. With --no-sets it
// plays nothing, for a new player's window.
//   play_sets [-platform xcb] [--no-sets]   (the record goes to $XDG_DATA_HOME/quorvale)
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "TempProgramFolder.h"
#include "Translations.h"
#include "U_Quorvale.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <cstdio>

using namespace quorvale;
using quorvale::testing::MainWindowControls;

namespace {

const int Known[4][4] = {{2, 3, 4, 10}, {3, 4, 5, 17}, {5, 2, 1, 11}, {4, 4, 2, 18}};

void Click(QListWidget* box, const QString& text) {
    const auto found = box->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no item %s", qPrintable(text));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(found.first()).center());
}

// (A op B) + C = D on the known problem: right with ×, wrong with +.
void Check(const MainWindowControls& c, bool right) {
    c.ShowNumbers(Known);
    Click(c.V1Box, QStringLiteral("A"));
    Click(c.O1Box, right ? QString(QChar(0xD7)) : QStringLiteral("+"));
    Click(c.V2Box, QStringLiteral("B"));
    Click(c.O2Box, QStringLiteral("+"));
    Click(c.V3Box, QStringLiteral("C"));
    Click(c.AnsBox, QStringLiteral("D"));
    QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
    QTest::qWait(150);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallTranslations();
    quorvale::testing::TempProgramFolder folder;
    folder.Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=4\n");
    quorvale::testing::ModalWatcher watcher;
    TForm1 w;
    QDialog reward;
    reward.setObjectName(QStringLiteral("rewarddlg"));
    w.SetDialogs(&reward, nullptr);
    w.show();
    const MainWindowControls c(w);
    if (!QTest::qWaitFor(
            [&] {
                return c.ProbLbl->text() != QLatin1String("ProbLbl") && !w.windowTitle().isEmpty();
            },
            20000))
        qFatal("the game did not start");
    QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
    const bool play = !QCoreApplication::arguments().contains(QStringLiteral("--no-sets"));
    // 4 of 4, then 3.5 of 4, then 2.5 of 4.
    const std::vector<std::vector<bool>> sets{{1, 1, 1, 1}, {0, 1, 1, 1, 1}, {0, 1, 0, 1, 0, 1, 1}};
    for (const auto& set : play ? sets : std::vector<std::vector<bool>>{})
        for (bool right : set) {
            Check(c, right);
            QTest::qWait(right ? 400 : 150);
        }
    for (QAction* a : w.actions())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P))
            a->trigger();
    QWidget* progress = nullptr;
    if (!QTest::qWaitFor([&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == QLatin1String("ProgressWindow") && t->isVisible())
                    progress = t;
            return progress != nullptr;
        }))
        qFatal("no Progress window");
    progress->move(0, 0);
    QTest::qWait(500);
    const QRect g = progress->frameGeometry();
    std::printf("%dx%d+%d+%d\n", g.width(), g.height(), g.x(), g.y());
    std::fflush(stdout);
    return app.exec();
}
