// The windows under a real dark desktop theme, as the desktop hands it to Qt
// through its platform theme (qt6ct with a dark colour scheme, or the GTK
// theme with Adwaita's dark variant; tests/desktop.cmake names which): every
// text of the main window, the Options and reward dialogs, the help window
// and a message box reads at WCAG AA (4.5:1) on a picture of it.
#include "HelpWindow.h"
#include "ModalWatcher.h"
#include "StartedProgram.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"
#include "desktop/TextContrast.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::StartedProgram;
using quorvale::testing::TempProgramFolder;
using quorvale::testing::Unreadable;

class DesktopThemesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<StartedProgram> program_;

    // Started as the program starts it, and read once the caption is set.
    TForm1* Start() {
        program_ = std::make_unique<StartedProgram>();
        TForm1* w = program_->Start();
        if (!w || !QTest::qWaitFor([w] { return !w->windowTitle().isEmpty(); }))
            return nullptr;
        return w;
    }

    // A modal window, read once it has drawn itself, then closed.
    ModalWatcher::Handler ReadModal(QStringList* faults, int* read) {
        return [faults, read](QWidget* modal) {
            if (auto* reward = qobject_cast<Trewarddlg*>(modal);
                reward && Trewarddlg::ForTesting(*reward).ActivationCount() == 0)
                return false;
            if (!modal->windowHandle() || !modal->windowHandle()->isExposed())
                return false;
            *faults << Unreadable(*modal, modal->grab().toImage());
            ++*read;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return true;
        };
    }

  private slots:
    // The theme must really be dark, or the test would prove nothing.
    void initTestCase() {
        const QPalette p = QApplication::palette();
        const QString seen =
            QStringLiteral("window %1, text %2 under %3")
                .arg(p.color(QPalette::Window).name(), p.color(QPalette::WindowText).name(),
                     qEnvironmentVariable("QT_QPA_PLATFORMTHEME"));
        QVERIFY2(p.color(QPalette::Window).lightness() < 100, qPrintable(seen));
        QVERIFY2(p.color(QPalette::WindowText).lightness() > 155, qPrintable(seen));
    }
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        program_.reset();
        watcher_.reset();
        folder_.reset();
    }

    void mainWindowReads() {
        TForm1* w = Start();
        QVERIFY(w);
        const QStringList faults = Unreadable(*w, w->grab().toImage());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Options, the reward (its cheering text: this folder has no pictures)
    // and a message box, each as the player opens it.
    void dialogsRead() {
        TForm1* w = Start();
        QVERIFY(w);
        QStringList faults;
        int read = 0;
        watcher_->Expect(ReadModal(&faults, &read));
        program_->Options().exec();
        watcher_->Expect(ReadModal(&faults, &read));
        program_->Reward().exec();
        watcher_->Expect(ReadModal(&faults, &read));
        ShowMessage(w, QStringLiteral("You got it!"));
        QCOMPARE(read, 3);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void helpWindowReads() {
        TForm1* w = Start();
        QVERIFY(w);
        w->ShowHelp();
        auto* help = w->findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QStringList faults = Unreadable(*help, help->grab().toImage());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(DesktopThemesTest)
#include "test_desktop_themes.moc"
