// The main window on today's desktops: readable under a dark palette, its
// layout scaled with the window, its keys, its background menu and help, and
// the size a system install keeps for the player.
#include "Fonts.h"
#include "HelpWindow.h"
#include "Install.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"
#include "desktop/TextContrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

using namespace quorvale;
using quorvale::testing::MainWindowControls;
using quorvale::testing::ModalWatcher;
using quorvale::testing::Read;
using quorvale::testing::Reading;
using quorvale::testing::ShowAndAwaitStart;
using quorvale::testing::TempProgramFolder;
using quorvale::testing::TextPiece;
using quorvale::testing::TextPieces;

namespace {

// The dark palette of qt6ct ("darker") as a desktop would hand it to Qt.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), text(255, 255, 255);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

struct Designed {
    const char* name;
    QRect rect;    // in its parent, at 100 %
    bool onWindow; // a direct control of the window, placed in the block
    double points; // its own font, 0 for the window's
};
const Designed Controls[] = {
    {"Panel1", {8, 16, 145, 169}, true, 0},         {"Panel4", {488, 16, 145, 169}, true, 0},
    {"Memo1", {8, 208, 225, 233}, true, 0},         {"Panel5", {248, 208, 385, 169}, true, 0},
    {"GenerateBtn", {248, 384, 177, 25}, true, 10}, {"SolveBtn", {248, 416, 177, 25}, true, 10},
    {"ResetBtn", {456, 416, 75, 25}, true, 0},      {"OptionBtn", {552, 416, 75, 25}, true, 0},
    {"Edit1", {16, 24, 33, 32}, false, 14},         {"Edit19", {80, 88, 33, 32}, false, 14},
    {"InstructLbl", {8, 5, 369, 44}, false, 12},    {"V1Box", {15, 80, 17, 73}, false, 10},
    {"AnsBox", {176, 80, 17, 73}, false, 10},       {"CheckBtn", {232, 80, 105, 25}, false, 0},
};

// The entries of the menu a right click at "at" on target opens, each as
// "text|keys" with all of its keys, a line as "--".
QStringList MenuShownOver(QWidget* target, QPoint at) {
    QStringList entries;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions()) {
                QStringList keys;
                for (const QKeySequence& k : a->shortcuts())
                    keys << k.toString(QKeySequence::NativeText);
                entries << (a->isSeparator() ? QStringLiteral("--")
                                             : a->text() + QLatin1Char('|') + keys.join(", "));
            }
            menu->close();
        }
    });
    poll.start(20);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    if (!QTest::qWaitFor([&] { return !entries.isEmpty(); }))
        qWarning("no menu opened");
    return entries;
}

bool Near(int a, double b) {
    return std::abs(a - b) <= 1.0;
}

} // namespace

class MainWindowDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<TForm1> window_;

    TForm1* Start() {
        window_ = std::make_unique<TForm1>();
        return ShowAndAwaitStart(*window_) ? window_.get() : nullptr;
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
        QApplication::setPalette(QApplication::style()->standardPalette());
        SetInstallForTesting(std::nullopt);
    }

    // Every text of the window reads at WCAG AA (4.5:1) under a dark desktop
    // palette: the designed panels keep their own text colour, the rest
    // follows the desktop. Under the default palette the same holds.
    void everyTextReadsUnderTheDesktopPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("default") << false;
    }
    void everyTextReadsUnderTheDesktopPalette() {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(DarkPalette());
        TForm1* w = Start();
        QVERIFY(w);
        const QImage shot = w->grab().toImage();
        QStringList faults;
        for (const TextPiece& piece : TextPieces(*w)) {
            const Reading r = Read(shot, piece.Rect);
            if (r.Ratio < 4.5)
                faults << QStringLiteral("%1: %2 on %3, %4:1")
                              .arg(piece.Name, r.Ink.name(), r.Background.name())
                              .arg(r.Ratio, 0, 'f', 2);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Maximised, full screen or zoomed, every control keeps its designed
    // place and size times one factor, its font too, and the whole block
    // stands centred; at 100 % it is exactly as designed.
    void layoutScalesByOneFactor_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("factor");
        QTest::newRow("as designed") << QSize(640, 453) << 1.0;
        QTest::newRow("twice") << QSize(1280, 906) << 2.0;
        QTest::newRow("wider only") << QSize(1000, 453) << 1.0;
        QTest::newRow("maximised 1920x1080") << QSize(1920, 1053) << 1053.0 / 453.0;
    }
    void layoutScalesByOneFactor() {
        QFETCH(QSize, client);
        QFETCH(double, factor);
        TForm1* w = Start();
        QVERIFY(w);
        w->resize(client);
        QTRY_COMPARE(w->size(), client);
        QCOMPARE(w->LayoutFactor(), factor);
        const double left = (client.width() - 640 * factor) / 2;
        const double top = (client.height() - 453 * factor) / 2;
        for (const Designed& d : Controls) {
            const auto* c = w->findChild<QWidget*>(QLatin1String(d.name));
            QVERIFY(c);
            const QRect g = c->geometry();
            const double dx = d.onWindow ? left : 0;
            const double dy = d.onWindow ? top : 0;
            QVERIFY2(Near(g.left(), dx + d.rect.left() * factor) &&
                         Near(g.top(), dy + d.rect.top() * factor) &&
                         Near(g.width(), d.rect.width() * factor) &&
                         Near(g.height(), d.rect.height() * factor),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(d.name)
                                    .arg(g.left())
                                    .arg(g.top())
                                    .arg(g.width())
                                    .arg(g.height())));
            const double points = d.points ? d.points : 8.0;
            QVERIFY2(std::abs(c->font().pointSizeF() - points * factor) < 0.01, d.name);
            if (factor == 1.0 && !d.onWindow)
                QCOMPARE(g, d.rect);
        }
        // The columns' four cells still fill them without scrolling.
        const MainWindowControls c(*w);
        const QRect last = c.V1Box->visualItemRect(c.V1Box->item(3));
        QVERIFY(last.bottom() < c.V1Box->viewport()->height());
        QVERIFY(last.height() >= qFloor(16 * factor));
    }

    // The caption is laid out again whenever the window's width changes, so
    // the credit line keeps to the right end of the title bar.
    void captionFollowsTheWidth() {
        TForm1* w = Start();
        QVERIFY(w);
        const QString narrow = w->windowTitle();
        w->resize(1280, 906);
        QTRY_VERIFY(w->windowTitle().size() > narrow.size());
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Quorvale ")));
        w->resize(640, 453);
        QTRY_COMPARE(w->windowTitle(), narrow);
    }

    // The keys reach what they name; the designed buttons keep their captions.
    void keysDoWhatTheyName() {
        TForm1* w = Start();
        QVERIFY(w);
        const MainWindowControls c(*w);
        const QStringList captions = {c.GenerateBtn->text(), c.SolveBtn->text(), c.ResetBtn->text(),
                                      c.OptionBtn->text(), c.CheckBtn->text()};

        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));

        // Zoomed in a step, or as far as the screen has room for; never off it.
        const QRect area = w->screen()->availableGeometry();
        QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(w->LayoutFactor() > 1.0);
        QVERIFY(w->LayoutFactor() <= 1.25);
        QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(w->size(), QSize(640, 453));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(w, i % 2 ? Qt::Key_Equal : Qt::Key_Plus, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(w->LayoutFactor() > 1.0);
        QVERIFY2(area.contains(w->frameGeometry()), "zoomed off the screen");
        QTest::keyClick(w, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(w->size(), QSize(640, 453));
        QCOMPARE(w->LayoutFactor(), 1.0);

        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(!w->isFullScreen());

        QTest::keyClick(w, Qt::Key_F1);
        QDialog* help = nullptr;
        QTRY_VERIFY((help = w->findChild<QDialog*>(QStringLiteral("HelpWindow"))) &&
                    help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Quorvale Help"));
        QVERIFY(help->isWindow() && help->parentWidget() == w);
        help->close();
        QTRY_VERIFY(!w->findChild<QDialog*>(QStringLiteral("HelpWindow")));

        QCOMPARE((QStringList{c.GenerateBtn->text(), c.SolveBtn->text(), c.ResetBtn->text(),
                              c.OptionBtn->text(), c.CheckBtn->text()}),
                 captions);
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w->isVisible());
    }

    // A right click on the window's background, or on a panel, offers help
    // and About: the way in for a player who uses the mouse.
    void backgroundMenuOffersHelpAndAbout_data() {
        QTest::addColumn<QString>("under");
        QTest::newRow("window") << QStringLiteral("Form1");
        QTest::newRow("group panel") << QStringLiteral("Panel2");
        QTest::newRow("answer panel") << QStringLiteral("Panel5");
    }
    void backgroundMenuOffersHelpAndAbout() {
        QFETCH(QString, under);
        TForm1* w = Start();
        QVERIFY(w);
        QWidget* target = under == w->objectName() ? w : w->findChild<QWidget*>(under);
        QVERIFY(target);
        const QPoint at = under == w->objectName() ? QPoint(240, 195) : QPoint(100, 3);
        QStringList offered;
        for (const QString& entry : MenuShownOver(target, at))
            offered << entry.section(QLatin1Char('|'), 0, 0);
        QVERIFY2(offered.contains(QStringLiteral("Help")), qPrintable(offered.join(',')));
        QVERIFY(offered.contains(QStringLiteral("About Quorvale")));
        QVERIFY(offered.contains(QStringLiteral("Full screen")));
    }

    // The whole menu as the player sees it, top to bottom: every entry with
    // all of its keys, and the lines between the groups, wherever it opens.
    void backgroundMenuKeepsItsOrderAndKeys_data() { backgroundMenuOffersHelpAndAbout_data(); }
    void backgroundMenuKeepsItsOrderAndKeys() {
        QFETCH(QString, under);
        TForm1* w = Start();
        QVERIFY(w);
        QWidget* target = under == w->objectName() ? w : w->findChild<QWidget*>(under);
        QVERIFY(target);
        const QStringList shown = MenuShownOver(target, QPoint(3, 3));
        // The keys as the offscreen platform names them: F11 alone for full screen.
        const QStringList expected{"Help|F1",
                                   "About Quorvale|",
                                   "--",
                                   "New problem|Ctrl+N",
                                   "Full screen|F11",
                                   "Zoom in|Ctrl++, Ctrl+=",
                                   "Zoom out|Ctrl+-",
                                   "Actual size|Ctrl+0",
                                   "&Progress...|Ctrl+P",
                                   "&Levels...|Ctrl+L",
                                   "&Sheet code...|Ctrl+K",
                                   "--",
                                   "&Forget my progress...|",
                                   "&Hand in my progress...|",
                                   "--",
                                   "Make a &worksheet...|",
                                   "&Class report...|",
                                   "--",
                                   "Quit|Ctrl+Q"};
        QVERIFY2(shown == expected, qPrintable(shown.join(QLatin1Char(' '))));
    }

    // About names the version, the licence and the credits.
    void aboutNamesVersionLicenceAndCredits() {
        const QString text = AboutText({QStringLiteral("9.8.7"), QStringLiteral("Made by us")});
        for (const char* part : {"9.8.7", "MIT", "Made by us", "Qt"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    // The help tells how to play with an example, how credit is given, every
    // key of the window, where the files are and the way back from a halt.
    void helpCoversPlayKeysAndFiles() {
        TForm1* w = Start();
        QVERIFY(w);
        w->ShowHelp();
        auto* text = w->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
        QVERIFY(text);
        const QString help = text->toPlainText();
        QStringList wanted = {QStringLiteral("(2 × 3) + 4 = 10"), QStringLiteral("½"),
                              QStringLiteral("--reset-settings"), QStringLiteral("Options"),
                              folder_->Path() + QStringLiteral("Quorvale.ini")};
        for (const QAction* a : w->actions())
            if (!a->isSeparator() && !a->shortcuts().isEmpty()) {
                wanted << a->iconText();
                wanted << a->shortcuts().first().toString(QKeySequence::NativeText);
            }
        for (const QString& part : wanted)
            QVERIFY2(help.contains(part), qPrintable(part));
    }

    // A system install keeps the window's size for the player in a file of
    // its own; a program folder writes nothing new.
    void sizeKeptOnlyBySystemInstall_data() {
        QTest::addColumn<bool>("system");
        QTest::newRow("system install") << true;
        QTest::newRow("program folder") << false;
    }
    void sizeKeptOnlyBySystemInstall() {
        QFETCH(bool, system);
        const QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        SetInstallForTesting(system ? Install::System : Install::ProgramFolder);
        const QStringList before =
            QDir(folder_->Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        TForm1* w = Start();
        QVERIFY(w);
        w->resize(720, 509);
        QTRY_COMPARE(w->size(), QSize(720, 509));
        w->close();
        window_.reset();
        const QString kept = config.path() + QStringLiteral("/quorvale/window.ini");
        QCOMPARE(QFileInfo::exists(kept), system);
        QVERIFY(!QFileInfo::exists(config.path() + QStringLiteral("/quorvale/Quorvale.ini")));
        QCOMPARE(QDir(folder_->Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        TForm1* again = Start();
        QVERIFY(again);
        QCOMPARE(again->size(), system ? QSize(720, 509) : QSize(640, 453));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(MainWindowDesktopTest)
#include "test_main_window_desktop.moc"
