// The focus mark is there from the first frame, without a key press, and
// stands out against each background it can sit on; the main window cannot
// be shrunk below its layout.
#include "FocusMark.h"
#include "Fonts.h"
#include "ProgramFolder.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"
#include "Ureward.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace quorvale;
using quorvale::testing::TempProgramFolder;

namespace {

// Runs the real main window and reward dialog to check the focus mark and the smallest window
// size. initTestCase builds one main window that the other slots share, and Qt Test runs slots in
// declaration order, so the first-frame check has to come before the slots that move the focus.
// The colour checks focus a control, read pixels from a picture of its window through Look, and
// weigh them with Contrast, which rests on Luminance. Slots that hide a control or resize the
// window put it back for those that follow.
double Luminance(const QColor& c) {
    // Undoes the sRGB curve, since luminance weights apply to linear light: 255 gives 1, while 128
    // gives about 0.216, not 0.5.
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// WCAG contrast ratio, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Taking the larger on top makes the order of the arguments irrelevant, and 0.05 keeps the
    // divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class FocusAndSizeTest : public QObject {
    Q_OBJECT

    TempProgramFolder folder_;
    // Declared after folder_, so the window is destroyed before the folder it was given.
    std::unique_ptr<TForm1> window_;

    // The mark around `target`, read from a picture of its window: the
    // colours of both rings and of the background beside the ring.
    struct Seen {
        // Default colours are invalid; Look returns them when there is no mark, and callers test
        // Inner.isValid() before comparing.
        QColor Outer, Inner, Beside, Within;
    };
    static Seen Look(QWidget* target) {
        QWidget* window = target->window();
        QWidget* mark = FocusMarkOf(window);
        if (!mark)
            return {};
        const QImage shot = window->grab().toImage();
        // Geometry is in logical pixels but the picture is in device pixels, so at a ratio of 2
        // row 10 is read at 20.
        const int ratio = int(shot.devicePixelRatio());
        const QRect r = mark->geometry();
        const int x = r.center().x();
        auto at = [&](int y) { return shot.pixelColor(x * ratio, y * ratio); };
        // Walks down the centre column: were both rings 1 pixel wide, the rows read would be top,
        // top + 1, top - 2 and top + 4.
        return {at(r.top()), at(r.top() + FocusMarkOuterWidth), at(r.top() - 2),
                at(r.top() + FocusMarkOuterWidth + FocusMarkInnerWidth + 2)};
    }

  private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        InstallFocusMark();
        SetProgramFolderForTesting(folder_.Path());
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void markedFromTheFirstFrame() {
        // No key has been pressed: the first control of the keyboard order
        // carries the mark already.
        auto* solve = window_->findChild<QWidget*>(QStringLiteral("SolveBtn"));
        QCOMPARE(window_->focusWidget(), solve);
        QWidget* mark = FocusMarkOf(window_.get());
        QVERIFY(mark);
        QVERIFY(mark->geometry().contains(solve->geometry()));
        // Equal rectangles also pass contains(), so this demands that the mark reach beyond the
        // button.
        QVERIFY(mark->geometry() != solve->geometry());
    }

    void markStandsOutOnEveryBackground_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("besideIsBackground");
        // The invalid colour skips the exact background comparison; only the contrast is then
        // checked.
        QTest::newRow("button on the window") << "GenerateBtn" << QColor() << true;
        QTest::newRow("number field on pink") << "Edit1" << QColor(237, 192, 221) << true;
        QTest::newRow("column on aqua") << "V1Box" << QColor(0, 255, 255) << true;
        QTest::newRow("button on aqua") << "CheckBtn" << QColor(0, 255, 255) << true;
        QTest::newRow("rules box, yellow") << "Memo1" << QColor(255, 255, 0) << false;
    }
    void markStandsOutOnEveryBackground() {
        QFETCH(QString, control);
        QFETCH(QColor, background);
        QFETCH(bool, besideIsBackground);
        auto* target = window_->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus();
        QCoreApplication::processEvents();
        QTRY_COMPARE(window_->focusWidget(), target);
        const Seen seen = Look(target);
        QVERIFY2(seen.Inner.isValid(), "no focus mark");
        QCOMPARE(seen.Inner, FocusMarkInner);
        QCOMPARE(seen.Outer, FocusMarkOuter);
        const QColor against = besideIsBackground ? seen.Beside : seen.Within;
        if (background.isValid())
            QCOMPARE(against, background);
        // One ring standing out is enough, which is why two are drawn: on yellow, white reaches
        // only about 1.07 but black about 19.6.
        const double best = std::max(Contrast(seen.Inner, against), Contrast(seen.Outer, against));
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(best)));
    }

    void markFollowsTheFocusAndLeavesWithIt() {
        auto* reset = window_->findChild<QWidget*>(QStringLiteral("ResetBtn"));
        reset->setFocus();
        QTRY_VERIFY(FocusMarkOf(window_.get()) &&
                    FocusMarkOf(window_.get())->geometry().contains(reset->geometry()));
        // Hiding the focused control takes the focus from it; the mark may then be gone or sit
        // elsewhere, and both pass.
        reset->hide();
        QCoreApplication::processEvents();
        QWidget* mark = FocusMarkOf(window_.get());
        QVERIFY(!mark || !mark->geometry().contains(reset->geometry()));
        reset->show();
    }

    void markOnTheMaroonRewardDialog() {
        Trewarddlg dialog(window_.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* button = dialog.findChild<QWidget*>(QStringLiteral("BitBtn1"));
        button->setFocus();
        QCoreApplication::processEvents();
        const Seen seen = Look(button);
        QVERIFY2(seen.Inner.isValid(), "no focus mark");
        // Maroon is dark, with a luminance near 0.046, so here a light ring has to carry the
        // contrast.
        QCOMPARE(seen.Beside, QColor(128, 0, 0));
        QVERIFY(std::max(Contrast(seen.Inner, seen.Beside), Contrast(seen.Outer, seen.Beside)) >=
                3.0);
    }

    void windowNotSmallerThanItsLayout_data() {
        QTest::addColumn<QSize>("asked");
        QTest::newRow("tiny") << QSize(10, 10);
        // Only the width is too small here, and only the height in the next row, so each limit is
        // tested alone.
        QTest::newRow("narrow") << QSize(300, 453);
        QTest::newRow("short") << QSize(640, 200);
    }
    void windowNotSmallerThanItsLayout() {
        QFETCH(QSize, asked);
        window_->resize(asked);
        QCoreApplication::processEvents();
        QCOMPARE(window_->minimumSize(), QSize(640, 453));
        QVERIFY(window_->width() >= 640 && window_->height() >= 453);
        window_->resize(800, 600); // larger stays allowed
        QCOMPARE(window_->size(), QSize(800, 600));
        // Back to the minimum, so the next row does not start from the enlarged window.
        window_->resize(640, 453);
    }
};

QTEST_MAIN(FocusAndSizeTest)
#include "test_focus_and_size.moc"
