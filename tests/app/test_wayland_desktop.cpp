// The game under Wayland with Qt's own title bar, run as a client of a
// headless weston (tests/support/with-weston.sh): the caption whole from the
// first frame, a short game played with the keyboard, the dialogs and message
// boxes over the main window, each checked on weston's own screenshot.
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "Search.h"
#include "StartedProgram.h"
#include "Tables.h"
#include "TempProgramFolder.h"
#include "UMakeCaption.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <optional>

using namespace quorvale;
using quorvale::testing::MainWindowControls;
using quorvale::testing::ModalWatcher;
using quorvale::testing::StartedProgram;
using quorvale::testing::TempProgramFolder;

namespace {

// The output as weston composed it, taken by weston-screenshooter (the
// compositor's --debug offers it the protocol); it writes into the folder it
// runs in.
QImage Screenshot() {
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty()
               ? QImage()
               : QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

bool Matches(const QImage& shot, const QImage& part, QPoint at) {
    for (int y = 0; y < part.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(at.y() + y)) + at.x();
        const auto* b = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((a[x] | 0xff000000u) != (b[x] | 0xff000000u))
                return false;
    }
    return true;
}

// Where a window's client area stands on the screenshot: a Wayland client is
// never told where the compositor put it, so it is looked for by its pixels.
std::optional<QRect> Find(const QImage& shot, QWidget& w) {
    const QImage whole = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage corner =
        whole.copy(0, 0, std::min(whole.width(), 48), std::min(whole.height(), 48));
    for (int y = 0; y + whole.height() <= shot.height(); ++y)
        for (int x = 0; x + whole.width() <= shot.width(); ++x)
            if (Matches(shot, corner, {x, y}))
                return QRect(QPoint(x, y), whole.size());
    return std::nullopt;
}

// Columns of the title bar where text is drawn, left of the buttons: pixels
// well apart from the bar's own colour.
struct InkRun {
    int Left;
    int Right;
};
QList<InkRun> TitleInk(const QImage& shot, const QRect& client, int gap) {
    const int top = client.top() - 30 + 4, bottom = client.top() - 4;
    const int left = client.left() - 3, right = client.right() + 3 - 72; // minimise button
    const QColor bar = shot.pixelColor(left + 4, client.top() - 2);
    QList<InkRun> runs;
    for (int x = left; x < right; ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y) {
            const QColor c = shot.pixelColor(x, y);
            ink = std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green()) +
                      std::abs(c.blue() - bar.blue()) >
                  60;
        }
        if (!ink)
            continue;
        if (!runs.isEmpty() && x - runs.last().Right <= gap)
            runs.last().Right = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The keys a player presses in one column: letters by name, operators as typed.
QChar KeyFor(int letter) {
    return QLatin1Char(static_cast<char>('a' + letter - 1));
}
QChar KeyFor(OpChar op) {
    switch (op) {
    case OpPlus:
        return QLatin1Char('+');
    case OpMinus:
        return QLatin1Char('-');
    case OpTimes:
        return QLatin1Char('*');
    default:
        return QLatin1Char('/');
    }
}

} // namespace

class WaylandDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<StartedProgram> program_;

    // Started as the program starts it: the dialogs once the first frame is out.
    TForm1* Start() {
        program_ = std::make_unique<StartedProgram>();
        return program_->Start();
    }

    // A headless weston has no seat, so no keyboard focus ever reaches a
    // window; Qt's own activation stands in for the compositor's, and the
    // keys then go where the keyboard's would: to the focused control, and
    // through the window's shortcuts.
    static bool Activate(QWidget* w) {
        if (!QTest::qWaitFor([w] { return w->isActiveWindow(); }, 300))
            QApplication::setActiveWindow(w);
        return w->isActiveWindow();
    }
    static void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key, mods);
    }
    static void Type(QWidget* w, QChar c) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, c.toLatin1());
    }
    // Tab until the named control has the focus, as a keyboard player would.
    static bool TabTo(QWidget* w, const QWidget* target) {
        for (int i = 0; i < 40 && w->focusWidget() != target; ++i)
            Press(w, Qt::Key_Tab);
        return w->focusWidget() == target;
    }

    // Enters the first equation that solves the board, column by column.
    bool EnterSolution(TForm1* w) {
        const MainWindowControls c(*w);
        ProblemValues values{};
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < 4; ++k)
                values[g][k] = c.NumberFields[g][k]->text().toInt();
        const std::optional<Solution> s = FindSolution(values);
        if (!s)
            return false;
        const Arrangement& a = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
        const OpPair& pair = OpPairs[static_cast<std::size_t>(s->Pair)];
        const std::pair<QListWidget*, QChar> keys[] = {
            {c.V1Box, KeyFor(a[0])},     {c.O1Box, KeyFor(pair.Op1)}, {c.V2Box, KeyFor(a[1])},
            {c.O2Box, KeyFor(pair.Op2)}, {c.V3Box, KeyFor(a[2])},     {c.AnsBox, KeyFor(a[3])}};
        for (const auto& [box, key] : keys) {
            if (!TabTo(w, box))
                return false;
            Type(w, key);
        }
        Press(w, Qt::Key_Return); // Enter on the answer panel checks
        return true;
    }

    // A modal window that opens during the game: its transient parent is the
    // main window, which tells the compositor to keep it over the window
    // (weston 10 itself places every new window at a place of its own
    // choosing), and it is on the screen as it drew itself. Answered by a key.
    ModalWatcher::Handler ForTheWindow(QStringList* seen, Qt::Key answer) {
        return [this, seen, answer](QWidget* modal) {
            QWindow* handle = modal->windowHandle();
            if (!handle || !handle->isExposed())
                return false;
            QTest::qWait(100); // its first frame composed
            const std::optional<QRect> at = Find(Screenshot(), *modal);
            seen->push_back(QStringLiteral("%1 transient %2 shown %3")
                                .arg(QString::fromLatin1(modal->metaObject()->className()))
                                .arg(handle->transientParent() == program_->Window().windowHandle())
                                .arg(at.has_value()));
            QTest::keyClick(modal, answer);
            return true;
        };
    }
    static bool AllForTheWindow(const QStringList& seen) {
        for (const QString& s : seen)
            if (!s.endsWith(QStringLiteral("transient 1 shown 1")))
                return false;
        return true;
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
                 qPrintable(QGuiApplication::platformName()));
        QVERIFY2(!Screenshot().isNull(), "weston-screenshooter wrote no picture");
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

    // Qt draws the title bar itself: the title at its left and the whole
    // credit line at its right from the first frame, nothing cut, measured
    // in the font the title bar is drawn in.
    void captionWholeFromTheFirstFrame() {
        TForm1* w = Start();
        QVERIFY(w);
        QVERIFY(QtDrawsWaylandTitleBar(w));
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Quorvale    ")));
        QVERIFY(w->windowTitle().endsWith(CreditLine()));

        const QImage shot = Screenshot();
        const std::optional<QRect> client = Find(shot, *w);
        QVERIFY2(client, "the window is not on the screenshot");
        QFont font = QGuiApplication::font();
        font.setPixelSize(14);
        const QFontMetrics fm(font);
        const QList<InkRun> runs =
            TitleInk(shot, *client, 2 * fm.horizontalAdvance(QLatin1Char(' ')));
        QString seen;
        for (const InkRun& r : runs)
            seen +=
                QStringLiteral(" %1-%2").arg(r.Left - client->left()).arg(r.Right - client->left());
        QVERIFY2(runs.size() == 2, qPrintable(seen));
        const int title = fm.boundingRect(QStringLiteral("Quorvale")).width();
        const int credit = fm.boundingRect(CreditLine()).width();
        QVERIFY2(std::abs(runs[0].Right - runs[0].Left + 1 - title) <= 3, qPrintable(seen));
        QVERIFY2(std::abs(runs[1].Right - runs[1].Left + 1 - credit) <= 3, qPrintable(seen));
        // The credit line ends near the buttons, left of where the bar cuts.
        const int cut = client->right() - 73;
        QVERIFY2(runs[1].Right <= cut && runs[1].Right >= cut - 24, qPrintable(seen));
    }

    // A short game by the keyboard alone: a new problem, two equations typed
    // into the columns and checked with Enter, the set's end with its reward.
    // Every message box and the reward dialog open over the main window, and
    // the screen shows the window as it drew itself.
    void shortGameByKeyboard() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=2\n");
        TForm1* w = Start();
        QVERIFY(w);
        QVERIFY(Activate(w));
        const MainWindowControls c(*w);
        QTRY_VERIFY(c.ProbLbl->text().startsWith(QStringLiteral("Problem 0 of 2")));

        Press(w, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 2"));
        QStringList placed;
        watcher_->Expect(ForTheWindow(&placed, Qt::Key_Return)); // "You got it!"
        QVERIFY(EnterSolution(w));
        QTRY_COMPARE(c.ProbLbl->text(), QStringLiteral("Problem 2 of 2"));
        QTest::qWait(100);
        {
            const QImage shot = Screenshot();
            const std::optional<QRect> at = Find(shot, *w);
            QVERIFY2(at, "the window is not on the screenshot");
            QVERIFY2(Matches(shot, w->grab().toImage().convertToFormat(QImage::Format_RGB32),
                             at->topLeft()),
                     "the screen differs from what the window drew");
        }

        watcher_->Expect(ForTheWindow(&placed, Qt::Key_Return)); // the last answer
        watcher_->Expect(ForTheWindow(&placed, Qt::Key_Escape)); // the reward
        QVERIFY(EnterSolution(w));
        QTRY_COMPARE(placed.size(), 3);
        QVERIFY2(AllForTheWindow(placed), qPrintable(placed.join(QLatin1Char('\n'))));
        QVERIFY(placed[2].startsWith(QStringLiteral("Trewarddlg")));
        QTRY_COMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 2"));
    }

    // The Options dialog from its button by the keyboard, About and help:
    // each one the main window's own.
    void dialogsBelongToTheWindow() {
        TForm1* w = Start();
        QVERIFY(w);
        QVERIFY(Activate(w));
        QStringList seen;
        watcher_->Expect(ForTheWindow(&seen, Qt::Key_Escape));
        QVERIFY(TabTo(w, MainWindowControls(*w).OptionBtn));
        Press(w, Qt::Key_Space);
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY(seen[0].startsWith(QStringLiteral("TForm2")));
        watcher_->Expect(ForTheWindow(&seen, Qt::Key_Return));
        w->ShowAboutBox();
        QTRY_COMPARE(seen.size(), 2);
        QVERIFY2(AllForTheWindow(seen), qPrintable(seen.join(QLatin1Char('\n'))));

        Press(w, Qt::Key_F1);
        QWidget* help = nullptr;
        QTRY_VERIFY((help = w->findChild<QDialog*>(QStringLiteral("HelpWindow"))) &&
                    help->windowHandle() && help->windowHandle()->isExposed());
        QCOMPARE(help->windowHandle()->transientParent(), w->windowHandle());
    }
};

QTEST_MAIN(WaylandDesktopTest)
#include "test_wayland_desktop.moc"
