// Where the main window opens and how the zoom steps, on screens of every size.
#include "Install.h"
#include "WindowState.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvale;

namespace {
// Client size, without the frame. Its proportions carry over when a window has to shrink: 327 high
// goes with 462 wide in the rows below.
const QSize Designed(640, 453);
// What the frame adds to the client in total, not per side, so adding it once gives the outer
// size.
const QSize Frame(8, 27);
} // namespace

// Qt Test runs each slot once per row of its _data partner. The window.ini test goes through the
// real load and save in a temporary folder; the others only compare computed sizes and zoom
// factors.
class WindowStateTest : public QObject {
    Q_OBJECT

  private slots:
    // window.ini is read as every outside file is: what is not a small
    // regular file is no remembered size, and neither hangs the start nor
    // takes its size in memory; a save replaces only a regular file and
    // follows a link to it.
    void windowFileOnlyARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("remembered");
        // True only for the FIFO: the save must leave it in place, so a second load still finds no
        // size.
        QTest::addColumn<bool>("keptAsItWas");
        QTest::newRow("FIFO") << "fifo" << false << true;
        QTest::newRow("3 GiB sparse file") << "sparse" << false << false;
        QTest::newRow("link to a file") << "link" << true << false;
        QTest::newRow("other lines") << "lines" << true << false;
    }
    void windowFileOnlyARegularFile() {
        QFETCH(QString, kind);
        QFETCH(bool, remembered);
        QFETCH(bool, keptAsItWas);
        const QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        SetInstallForTesting(Install::System);
        // The folder has to exist first, since neither mkfifo nor opening a file for writing
        // creates a missing parent.
        QVERIFY(QDir(config.path()).mkdir(QStringLiteral("quorvale")));
        const QString file = config.filePath(QStringLiteral("quorvale/window.ini"));
        const QByteArray name = QFile::encodeName(file);
        const QByteArray text = "; kept\n[Window]\nWidth=700\nHeight=500\nMaximized=true\n";
        const QString real = config.filePath(QStringLiteral("real.ini"));
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally blocks until a writer comes, and none does here,
            // so a plain open in the loader would hang this row.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else {
            QFile f(kind == QLatin1String("link") ? real : file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
            f.close();
            // Growing the file keeps the valid text at its start, so only the size can make the
            // loader refuse it. The cast matters: 3 << 30 does not fit in a 32-bit int.
            if (kind == QLatin1String("sparse"))
                QVERIFY(f.resize(qint64(3) << 30));
            if (kind == QLatin1String("link"))
                QVERIFY(QFile::link(real, file));
        }
        // Loaded before the save below, which would otherwise replace the content this row is
        // about.
        const std::optional<WindowState> state = LoadWindowState();
        QCOMPARE(state.has_value(), remembered);
        if (remembered)
            QCOMPARE(state->Client, QSize(700, 500));
        SaveWindowState({QSize(720, 509), false});
        struct stat info {};
        // lstat looks at the name itself; stat would follow the link and the S_ISLNK check could
        // not hold.
        QCOMPARE(::lstat(name.constData(), &info), 0);
        QCOMPARE(S_ISFIFO(info.st_mode), kind == QLatin1String("fifo"));
        QCOMPARE(S_ISLNK(info.st_mode), kind == QLatin1String("link"));
        const std::optional<WindowState> saved = LoadWindowState();
        // The sparse file gave no size before but does now, so the save must have put a readable
        // file in its place.
        QCOMPARE(saved.has_value(), !keptAsItWas);
        if (saved)
            QCOMPARE(saved->Client, QSize(720, 509));
        if (kind == QLatin1String("lines")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().startsWith("; kept\n[Window]\n"));
        }
        SetInstallForTesting(std::nullopt);
        qunsetenv("XDG_CONFIG_HOME");
    }
    void opensOnScreenAtAnyScale_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("remembered"); // empty: none
        QTest::addColumn<QSize>("client");
        // Expected corners are the area's centre less half the outer size. QRect's centre counts
        // from the last pixel: a width of 1280 gives (0 + 1279) / 2 = 639, and half of 648 is 324.
        QTest::addColumn<QPoint>("topLeft");
        // As designed: 648 x 480 outside, centred.
        QTest::newRow("1280x1024")
            << QRect(0, 0, 1280, 1024) << QSize() << Designed << QPoint(639 - 324, 511 - 240);
        QTest::newRow("panel at the top")
            << QRect(0, 32, 1920, 1048) << QSize() << Designed << QPoint(959 - 324, 32 + 523 - 240);
        // 1366 x 768 at 200 %: 683 x 384 logical, a panel of 30 at the bottom.
        QTest::newRow("1366x768 at 200%")
            << QRect(0, 0, 683, 354) << QSize() << QSize(462, 327) << QPoint(341 - 235, 0);
        QTest::newRow("remembered size") << QRect(0, 0, 1920, 1080) << QSize(960, 680)
                                         << QSize(960, 680) << QPoint(959 - 484, 539 - 353);
        // The height decides: 720 - 27 = 693, and 693 * 640 / 453 gives 979 wide. The outer width
        // is 987, half of it 493, and the full height leaves the top at 0.
        QTest::newRow("remembered, too large now") << QRect(0, 0, 1280, 720) << QSize(1920, 1357)
                                                   << QSize(979, 693) << QPoint(639 - 493, 0);
        QTest::newRow("remembered, smaller than allowed")
            << QRect(0, 0, 1280, 1024) << QSize(100, 50) << Designed
            << QPoint(639 - 324, 511 - 240);
    }
    void opensOnScreenAtAnyScale() {
        QFETCH(QRect, available);
        QFETCH(QSize, remembered);
        QFETCH(QSize, client);
        QFETCH(QPoint, topLeft);
        // A default QSize is -1 x -1 and counts as empty, so those rows pass no remembered size.
        const Placement p =
            PlaceWindow(Designed, Frame, available,
                        remembered.isEmpty() ? std::nullopt : std::optional<QSize>(remembered));
        QCOMPARE(p.Client, client);
        QCOMPARE(p.TopLeft, topLeft);
        const QRect outer(p.TopLeft, p.Client + Frame);
        // Whole on screen wherever the readable least fits.
        if (p.Smallest.height() + Frame.height() <= available.height())
            QVERIFY(available.contains(outer));
        // Rounded down because the least width is in whole pixels and may lose a fraction.
        QVERIFY(p.Smallest.width() >= qFloor(Designed.width() * SmallestZoom));
        QVERIFY(p.Smallest.width() <= Designed.width());
    }

    void smallestKeepsTextReadable() {
        // A screen far too small: the window keeps its readable least and
        // starts at the corner, title bar on screen.
        const Placement p = PlaceWindow(Designed, Frame, QRect(0, 0, 320, 240), std::nullopt);
        // 0.7 of the designed size: 640 gives 448, and 453 gives 317.1, cut to 317.
        QCOMPARE(p.Smallest, QSize(448, 317));
        QCOMPARE(p.Client, p.Smallest);
        QCOMPARE(p.TopLeft, QPoint(0, 0));
    }

    void zoomSteps_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("100 %") << 1.0 << 1.25 << 0.75;
        // From between two steps, zooming goes to the neighbouring step and not a full step away:
        // 1.1 goes to 1.25, not 1.35.
        QTest::newRow("between steps") << 1.1 << 1.25 << 1.0;
        QTest::newRow("largest") << LargestZoom << LargestZoom << LargestZoom - ZoomStep;
        // Zooming in from the least lands on the quarter step 0.75 and does not add a whole step;
        // zooming out stays put.
        QTest::newRow("smallest") << SmallestZoom << 0.75 << SmallestZoom;
        QTest::newRow("maximised 2.38") << 1053.0 / 453 << 2.5 << 2.25;
    }
    void zoomSteps() {
        QFETCH(double, from);
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(ZoomedIn(from), in);
        QCOMPARE(ZoomedOut(from), out);
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(WindowStateTest)
#include "test_window_state.moc"
