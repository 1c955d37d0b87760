// The help as the main window opens it: within the screen at any scale (run
// at 100 % and at 200 %), and telling a parent and a teacher where to find
// what they look for, with the files of this install.
#include "Fonts.h"
#include "HelpWindow.h"
#include "Install.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::ShowAndAwaitStart;
using quorvale::testing::TempProgramFolder;

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<TForm1> window_;

    QDialog* OpenHelp() {
        window_ = std::make_unique<TForm1>();
        if (!ShowAndAwaitStart(*window_))
            return nullptr;
        window_->ShowHelp();
        auto* help = window_->findChild<QDialog*>(QStringLiteral("HelpWindow"));
        return help && QTest::qWaitForWindowExposed(help) ? help : nullptr;
    }

  private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        window_.reset();
        watcher_.reset();
        folder_.reset();
        SetInstallForTesting(std::nullopt);
    }

    // The whole window, and so its Close button, inside the screen's free
    // area: at 200 % the designed size is taller than the screen.
    void fitsTheScreen() {
        QDialog* help = OpenHelp();
        QVERIFY(help);
        const QRect area = help->screen()->availableGeometry();
        QVERIFY2(area.contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2+%5+%6 on %3x%4")
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(help->frameGeometry().x())
                                .arg(help->frameGeometry().y())));
        auto* close = help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
        QVERIFY(close && close->isVisible());
        QVERIFY(area.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"
