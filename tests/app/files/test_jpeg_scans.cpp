// The decoder's work is bounded: a progressive picture with too many scans,
// or one that repeats a scan, is refused quickly with a message, while
// pictures as real encoders write them still show.
#include "JpegLoader.h"
#include "TestMedia.h"

#include <QElapsedTimer>
#include <QtTest>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

using quorvale::DecodeJpeg;
using quorvale::PictureError;
using quorvale::testing::WriteJpeg;

namespace {

// A grey side x side picture (a gradient, or one flat grey), with the scan
// script given, or libjpeg's own progression when the script is empty.
QByteArray EncodeGrey(int side, const std::vector<jpeg_scan_info>& script, bool flat = false) {
    auto tune = [&script](jpeg_compress_struct& c) {
        jpeg_set_quality(&c, 95, TRUE);
        if (script.empty()) {
            jpeg_simple_progression(&c);
        } else {
            c.scan_info = script.data();
            c.num_scans = static_cast<int>(script.size());
        }
    };
    auto fill = [side, flat](int y, unsigned char* row) {
        for (int x = 0; x < side; ++x)
            row[x] = static_cast<unsigned char>(flat ? 120 : (x * 7 + y * 3) & 0xFF);
    };
    return WriteJpeg(side, side, 1, JCS_GRAYSCALE, tune, fill);
}

jpeg_scan_info Scan(int ss, int se, int ah, int al) {
    jpeg_scan_info s{};
    s.comps_in_scan = 1;
    s.component_index[0] = 0;
    s.Ss = ss;
    s.Se = se;
    s.Ah = ah;
    s.Al = al;
    return s;
}

// A valid progression of exactly count scans (3 to 128): the DC in two
// steps, then one scan per AC coefficient at one bit less precision, then
// refinement scans of single coefficients while scans remain; the last
// scan refines the rest of the band at once.
std::vector<jpeg_scan_info> ValidScript(int count) {
    std::vector<jpeg_scan_info> script = {Scan(0, 0, 0, 1), Scan(0, 0, 1, 0)};
    const int first = std::min(63, count - 2);
    for (int k = 1; k <= first; ++k)
        script.push_back(Scan(k, k == first ? 63 : k, 0, 1));
    // Refinements: one per coefficient, the last covering what is left.
    const int refinements = count - 2 - first;
    for (int i = 0; i < refinements; ++i) {
        const int k = 1 + i;
        const bool last = i == refinements - 1;
        script.push_back(Scan(k, last ? 63 : k, 1, 0));
    }
    return script;
}

// The picture with its last scan (the bytes from the last SOS marker up to
// EOI) repeated times more.
QByteArray WithLastScanRepeated(const QByteArray& jpeg, int times) {
    const qsizetype sos = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype eoi = jpeg.size() - 2;
    Q_ASSERT(sos > 0 && jpeg.endsWith(QByteArray("\xFF\xD9", 2)));
    QByteArray out = jpeg.left(eoi);
    const QByteArray scan = jpeg.mid(sos, eoi - sos);
    for (int i = 0; i < times; ++i)
        out += scan;
    return out + jpeg.mid(eoi);
}

} // namespace

class JpegScansTest : public QObject {
    Q_OBJECT

  private slots:
    void scanCountDecides_data();
    void scanCountDecides();
    void repeatedScanIsRefusedAtOnce_data();
    void repeatedScanIsRefusedAtOnce();
    void largerPicturesGetFewerScans_data();
    void largerPicturesGetFewerScans();
};

void JpegScansTest::scanCountDecides_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("scans");
    QTest::addColumn<bool>("shows");
    // libjpeg's own progression for grey pictures has 6 scans.
    QTest::newRow("libjpeg progression") << 64 << 0 << true;
    QTest::newRow("at the limit") << 64 << quorvale::MostJpegScans << true;
    QTest::newRow("one over the limit") << 64 << quorvale::MostJpegScans + 1 << false;
    QTest::newRow("far over the limit") << 64 << 128 << false;
    // 5000 x 5000 may have 1 G / 25 M = 42 scans.
    QTest::newRow("large picture, 42 scans") << 5000 << 42 << true;
    QTest::newRow("large picture, 43 scans") << 5000 << 43 << false;
}

void JpegScansTest::scanCountDecides() {
    QFETCH(int, side);
    QFETCH(int, scans);
    QFETCH(bool, shows);
    const QByteArray jpeg =
        EncodeGrey(side, scans == 0 ? std::vector<jpeg_scan_info>{} : ValidScript(scans));
    try {
        const auto decoded = DecodeJpeg(jpeg, QStringLiteral("scans.jpg"));
        QVERIFY2(shows, "a picture with too many scans was shown");
        QCOMPARE(decoded.image.size(), QSize(side, side));
        QCOMPARE(decoded.warnings, 0);
        // The gradient came through: the scans were all decoded.
        QVERIFY(std::abs(qGray(decoded.image.pixel(10, 0)) - 70) <= 6);
    } catch (const PictureError& e) {
        QVERIFY2(!shows, qPrintable(e.Text()));
        QVERIFY2(e.Text().contains(QStringLiteral("\"scans.jpg\"")), qPrintable(e.Text()));
        QVERIFY2(e.Text().contains(QStringLiteral("too many scans")), qPrintable(e.Text()));
    }
}

void JpegScansTest::repeatedScanIsRefusedAtOnce_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("repeats");
    QTest::newRow("small, once") << 64 << 1;
    QTest::newRow("small, a thousand times") << 64 << 1000;
    // A flat picture's last scan is a few dozen bytes, and each repeat costs
    // some 15 ms of decoding: without the check, a minute of work in a file
    // of a few hundred kilobytes; with it, the first repeat ends it.
    QTest::newRow("4000 x 4000, four thousand times") << 4000 << 4000;
}

void JpegScansTest::repeatedScanIsRefusedAtOnce() {
    QFETCH(int, side);
    QFETCH(int, repeats);
    const QByteArray good = EncodeGrey(side, {}, true);
    QElapsedTimer clean;
    clean.start();
    QVERIFY(!DecodeJpeg(good, QStringLiteral("good.jpg")).image.isNull());
    const qint64 cleanMs = clean.elapsed();

    const QByteArray bomb = WithLastScanRepeated(good, repeats);
    QElapsedTimer timer;
    timer.start();
    try {
        DecodeJpeg(bomb, QStringLiteral("bomb.jpg"));
        QFAIL("a picture that repeats its last scan was shown");
    } catch (const PictureError& e) {
        QVERIFY2(e.Text().contains(QStringLiteral("\"bomb.jpg\"")), qPrintable(e.Text()));
        QVERIFY2(e.Text().contains(QStringLiteral("progression"), Qt::CaseInsensitive),
                 qPrintable(e.Text()));
    }
    // Not a timing target: a refusal after the repeats were decoded would
    // take hundreds of times the clean decoding.
    QVERIFY2(timer.elapsed() <= 10 * cleanMs + 200,
             qPrintable(QStringLiteral("refused after %1 ms; the whole picture takes %2 ms")
                            .arg(timer.elapsed())
                            .arg(cleanMs)));
}

void JpegScansTest::largerPicturesGetFewerScans_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<int>("scans");
    // 16 scans of the largest picture (8192 x 8192, 256 MiB of pixels) is
    // the budget; never more than 100, never fewer than 1.
    QTest::newRow("tiny") << qint64(1) << qint64(1) << 100;
    QTest::newRow("camera 12 Mpx") << qint64(4000) << qint64(3000) << 89;
    QTest::newRow("8000 x 8000") << qint64(8000) << qint64(8000) << 16;
    QTest::newRow("largest") << qint64(8192) << qint64(8192) << 16;
    QTest::newRow("beyond any bound") << qint64(65535) << qint64(65535) << 1;
    QTest::newRow("no pixels") << qint64(0) << qint64(0) << 100;
}

void JpegScansTest::largerPicturesGetFewerScans() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(int, scans);
    QCOMPARE(quorvale::MaxJpegScans(width, height), scans);
}

QTEST_GUILESS_MAIN(JpegScansTest)
#include "test_jpeg_scans.moc"
