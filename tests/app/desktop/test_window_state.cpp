// Where the main window opens and how the zoom steps, on screens of every size.
#include "WindowState.h"

#include <QtTest>

using namespace quorvale;

namespace {
const QSize Designed(640, 453);
// The frame's total on both sides together, not per side: 640 + 8 by 453 + 27 makes the 648 x 480
// outer window of the first row.
const QSize Frame(8, 27);
} // namespace

class WindowStateTest : public QObject {
    Q_OBJECT

  private slots:
    void opensOnScreenAtAnyScale_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("remembered"); // empty: none
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("topLeft");
        // As designed: 648 x 480 outside, centred.
        QTest::newRow("1280x1024")
            << QRect(0, 0, 1280, 1024) << QSize() << Designed << QPoint(639 - 324, 511 - 240);
        // Expected corners follow QRect's integer centre. The available rows run from 32 to 1079,
        // so the centre is (32 + 1079) / 2 = 555, written as 32 + 523, and half the outer height,
        // 240, comes off it.
        QTest::newRow("panel at the top")
            << QRect(0, 32, 1920, 1048) << QSize() << Designed << QPoint(959 - 324, 32 + 523 - 240);
        // 1366 x 768 at 200 %: 683 x 384 logical, a panel of 30 at the bottom.
        QTest::newRow("1366x768 at 200%")
            << QRect(0, 0, 683, 354) << QSize() << QSize(462, 327) << QPoint(341 - 235, 0);
        QTest::newRow("remembered size") << QRect(0, 0, 1920, 1080) << QSize(960, 680)
                                         << QSize(960, 680) << QPoint(959 - 484, 539 - 353);
        // The outer height is held to 720, which leaves 720 - 27 = 693 for the client; the width
        // keeps the 640:453 shape, 693 * 640 / 453, about 979.
        QTest::newRow("remembered, too large now") << QRect(0, 0, 1280, 720) << QSize(1920, 1357)
                                                   << QSize(979, 693) << QPoint(639 - 493, 0);
        // A remembered size below the least falls back to the designed size; it is not raised to
        // the least.
        QTest::newRow("remembered, smaller than allowed")
            << QRect(0, 0, 1280, 1024) << QSize(100, 50) << Designed
            << QPoint(639 - 324, 511 - 240);
    }
    void opensOnScreenAtAnyScale() {
        QFETCH(QRect, available);
        QFETCH(QSize, remembered);
        QFETCH(QSize, client);
        QFETCH(QPoint, topLeft);
        // QSize() is -1 x -1 and counts as empty, so rows without a remembered size pass nullopt.
        const Placement p =
            PlaceWindow(Designed, Frame, available,
                        remembered.isEmpty() ? std::nullopt : std::optional<QSize>(remembered));
        QCOMPARE(p.Client, client);
        QCOMPARE(p.TopLeft, topLeft);
        const QRect outer(p.TopLeft, p.Client + Frame);
        // Whole on screen wherever the readable least fits.
        if (p.Smallest.height() + Frame.height() <= available.height())
            QVERIFY(available.contains(outer));
        QVERIFY(p.Smallest.width() >= qFloor(Designed.width() * SmallestZoom));
        QVERIFY(p.Smallest.width() <= Designed.width());
    }

    void smallestKeepsTextReadable() {
        // A screen far too small: the window keeps its readable least and
        // starts at the corner, title bar on screen.
        const Placement p = PlaceWindow(Designed, Frame, QRect(0, 0, 320, 240), std::nullopt);
        // This is 0.7 of the design: 640 * 0.7 = 448 and 453 * 0.7 = 317.1. With its frame it is
        // 456 x 344, and plain centring would put the corner at 159 - 228 = -69, off the screen.
        QCOMPARE(p.Smallest, QSize(448, 317));
        QCOMPARE(p.Client, p.Smallest);
        QCOMPARE(p.TopLeft, QPoint(0, 0));
    }

    void zoomSteps_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("100 %") << 1.0 << 1.25 << 0.75;
        // A zoom off the grid goes to the neighbouring step on either side, so 1.1 gives 1.25 and
        // 1.0, not 1.35 and 0.85.
        QTest::newRow("between steps") << 1.1 << 1.25 << 1.0;
        QTest::newRow("largest") << LargestZoom << LargestZoom << LargestZoom - ZoomStep;
        QTest::newRow("smallest") << SmallestZoom << 0.75 << SmallestZoom;
        QTest::newRow("maximised 2.38") << 1053.0 / 453 << 2.5 << 2.25;
    }
    void zoomSteps() {
        QFETCH(double, from);
        QFETCH(double, in);
        QFETCH(double, out);
        // QCOMPARE compares doubles with a relative tolerance, so rounding in the last bits does
        // not fail a row.
        QCOMPARE(ZoomedIn(from), in);
        QCOMPARE(ZoomedOut(from), out);
    }
};

QTEST_MAIN(WindowStateTest)
#include "test_window_state.moc"
