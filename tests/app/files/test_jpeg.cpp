// Decoding reward pictures: JPEG files of every colour kind come out with the
// right pixels, and every kind of damaged or hostile file ends in an error
// that names the file, never in a crash, an exit or a hang.
#include "JpegLoader.h"
#include "TempProgramFolder.h"
#include "TestMedia.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdio>
#include <jpeglib.h>
#include <sys/stat.h>
#include <vector>

using quorvale::DecodeJpeg;
using quorvale::LoadPicture;
using quorvale::PictureError;
using quorvale::testing::TempProgramFolder;
using quorvale::testing::WriteJpeg;

namespace {

enum class Kind { Baseline, Progressive, Grey, CmykAdobe, CmykPlain };

// Half of 32 is 16, so quadrant edges fall on the 8 x 8 block grid even where chroma is stored at
// half resolution. Another side should stay a multiple of 32 to keep this.
constexpr int Side = 32; // four 16 x 16 quadrants

// The colour of each quadrant: top left, top right, bottom left, bottom right.
const QRgb Quadrants[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
const int GreyQuadrants[4] = {0, 85, 170, 255};

// Right adds 1 and bottom adds 2, which matches the order of both colour tables. A pixel at
// exactly side / 2 belongs to the right or lower half: with side 32, (16, 4) gives 1 and (4, 16)
// gives 2.
int Quadrant(int x, int y, int side = Side) {
    return (y >= side / 2 ? 2 : 0) + (x >= side / 2 ? 1 : 0);
}

// The CMYK kinds expect the same RGB as the baseline one, because their inks are computed from
// Quadrants; only grey has a table of its own.
QRgb Expected(Kind kind, int quadrant) {
    if (kind == Kind::Grey) {
        const int g = GreyQuadrants[quadrant];
        return qRgb(g, g, g);
    }
    return Quadrants[quadrant];
}

// Writes the quadrant picture with libjpeg's own compressor.
QByteArray Encode(Kind kind, int side = Side) {
    const bool cmyk = kind == Kind::CmykAdobe || kind == Kind::CmykPlain;
    // This count is also the pixel stride in fill, and it has to agree with the colour space
    // handed to WriteJpeg: 1 for grey, 4 for CMYK, 3 for RGB.
    const int components = kind == Kind::Grey ? 1 : cmyk ? 4 : 3;
    auto tune = [kind](jpeg_compress_struct& c) {
        jpeg_set_quality(&c, 95, TRUE);
        if (kind == Kind::Progressive)
            jpeg_simple_progression(&c);
        if (kind == Kind::CmykPlain) {
            // Without Adobe's marker the decoder must take the inks as they are.
            jpeg_set_colorspace(&c, JCS_CMYK);
            // Must come after jpeg_set_colorspace, which turns the Adobe marker on when it selects
            // CMYK.
            c.write_Adobe_marker = FALSE;
        }
    };
    auto fill = [&](int y, unsigned char* row) {
        for (int x = 0; x < side; ++x) {
            const int q = Quadrant(x, y, side);
            unsigned char* px = &row[x * components];
            const QRgb rgb = Quadrants[q];
            if (kind == Kind::Grey) {
                px[0] = static_cast<unsigned char>(GreyQuadrants[q]);
            } else if (cmyk) {
                // Black is what the brightest channel lacks, and the other inks cover the rest.
                // Red gives k = 0 and inks 0, 255, 255, 0, stored inverted as 255, 0, 0, 255 for
                // the Adobe kind. Each quadrant colour has a channel at 255, so k is 0 throughout
                // this picture.
                const int k = 255 - std::max({qRed(rgb), qGreen(rgb), qBlue(rgb)});
                int inks[4] = {255 - qRed(rgb) - k, 255 - qGreen(rgb) - k, 255 - qBlue(rgb) - k, k};
                for (int i = 0; i < 4; ++i) // Adobe stores the inks inverted
                    px[i] = static_cast<unsigned char>(kind == Kind::CmykAdobe ? 255 - inks[i]
                                                                               : inks[i]);
            } else {
                px[0] = static_cast<unsigned char>(qRed(rgb));
                px[1] = static_cast<unsigned char>(qGreen(rgb));
                px[2] = static_cast<unsigned char>(qBlue(rgb));
            }
        }
    };
    return WriteJpeg(side, side, components,
                     kind == Kind::Grey ? JCS_GRAYSCALE
                     : cmyk             ? JCS_CMYK
                                        : JCS_RGB,
                     tune, fill);
}

// Offset of the first marker 0xFF code in a JPEG stream, or -1.
qsizetype FindMarker(const QByteArray& jpeg, unsigned char code) {
    // Starts behind the two-byte start marker. Raw byte pairs are compared without following
    // segment lengths, so the first match counts wherever it stands; input shorter than four bytes
    // gives -1.
    for (qsizetype i = 2; i + 1 < jpeg.size(); ++i) {
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF &&
            static_cast<unsigned char>(jpeg[i + 1]) == code)
            return i;
    }
    return -1;
}

// The tolerance is inclusive and applies to each channel separately; alpha is ignored.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString Show(QRgb c) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

// Lets Kind be a column of test data and be fetched again. The macro specialises a Qt template, so
// it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class JpegTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test ties a slot to its rows by name alone: the slot runs once for each row of the
    // function with the same name plus "_data", so the two must be renamed together.
    void decodesEveryColourKind_data();
    void decodesEveryColourKind();
    void extensionChoosesDecoderWithoutCase_data();
    void extensionChoosesDecoderWithoutCase();
    void damagedDataIsRefused_data();
    void damagedDataIsRefused();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();
    void truncatedFileShowsWhatWasDecoded();
};

void JpegTest::decodesEveryColourKind_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("baseline RGB") << Kind::Baseline;
    QTest::newRow("progressive RGB") << Kind::Progressive;
    QTest::newRow("grey-scale") << Kind::Grey;
    QTest::newRow("CMYK with Adobe marker") << Kind::CmykAdobe;
    QTest::newRow("CMYK without marker") << Kind::CmykPlain;
}

void JpegTest::decodesEveryColourKind() {
    QFETCH(Kind, kind);
    const auto decoded = DecodeJpeg(Encode(kind), QStringLiteral("quadrants.jpg"));
    // A failed QCOMPARE leaves the slot, so the pixel reads below happen only on a picture that
    // really is 32 x 32.
    QCOMPARE(decoded.image.size(), QSize(Side, Side));
    QCOMPARE(decoded.image.format(), QImage::Format_RGB32);
    QCOMPARE(decoded.warnings, 0);
    // Quadrant centres, away from the blur of the borders.
    for (const QPoint at : {QPoint(4, 4), QPoint(27, 4), QPoint(4, 27), QPoint(27, 27)}) {
        const QRgb want = Expected(kind, Quadrant(at.x(), at.y()));
        const QRgb got = decoded.image.pixel(at);
        // JPEG is lossy even at quality 95, so each channel may be off by up to 12.
        QVERIFY2(Near(got, want, 12), qPrintable(QStringLiteral("at %1,%2: %3, want %4")
                                                     .arg(at.x())
                                                     .arg(at.y())
                                                     .arg(Show(got), Show(want))));
    }
}

void JpegTest::extensionChoosesDecoderWithoutCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("jpg") << "a.jpg" << true;
    QTest::newRow("JPG") << "b.JPG" << true;
    QTest::newRow("jpeg") << "c.jpeg" << true;
    QTest::newRow("JpEg") << "d.JpEg" << true;
    QTest::newRow("png holding a JPEG") << "e.png" << false;
    QTest::newRow("no extension") << "f" << false;
    QTest::newRow("jpg inside the name") << "g.jpg.bak" << false;
}

void JpegTest::extensionChoosesDecoderWithoutCase() {
    QFETCH(QString, name);
    QFETCH(bool, decodes);
    TempProgramFolder folder;
    // Every row writes the same valid JPEG bytes, so a different outcome can come only from the
    // name. For "g.jpg.bak" the last extension decides.
    folder.Write(name, Encode(Kind::Baseline));
    if (decodes) {
        QCOMPARE(LoadPicture(folder.File(name)).size(), QSize(Side, Side));
    } else {
        try {
            LoadPicture(folder.File(name));
            QFAIL("a file of another format was decoded");
        } catch (const PictureError& e) {
            QVERIFY2(e.Text().contains(folder.File(name)), qPrintable(e.Text()));
            QVERIFY2(e.Text().contains(QStringLiteral("unknown picture format")),
                     qPrintable(e.Text()));
        }
    }
}

void JpegTest::damagedDataIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cause");
    const QByteArray good = Encode(Kind::Baseline);

    QByteArray noise(4096, '\0');
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (auto& b : noise)
        b = static_cast<char>(random.bounded(256));
    QTest::newRow("random bytes") << noise << "Not a JPEG file";

    // 0xDA is the start-of-scan marker. Cutting just before it keeps the tables and the frame
    // header but no picture data.
    const qsizetype scan = FindMarker(good, 0xDA);
    QVERIFY(scan > 0);
    QTest::newRow("headers without a scan") << good.left(scan) << "SOS marker";

    // The good file's frame header declaring another size.
    const qsizetype frame = FindMarker(good, 0xC0);
    QVERIFY(frame > 0);
    auto declaring = [&good, frame](int width, int height) {
        QByteArray bytes = good;
        const int sizes[2] = {height, width}; // big-endian, height first
        for (int i = 0; i < 2; ++i) {
            // From the marker's 0xFF, two bytes of marker, two of length and one of precision come
            // first, so height is at 5 and 6 and width at 7 and 8. For example, 8193 is 0x2001 and
            // is written as 0x20, 0x01. Sizes must fit 16 bits.
            bytes[frame + 5 + 2 * i] = static_cast<char>(sizes[i] >> 8);
            bytes[frame + 6 + 2 * i] = static_cast<char>(sizes[i] & 0xFF);
        }
        return bytes;
    };
    // The declared size alone would need 13 GiB of pixels.
    QTest::newRow("60000 x 60000") << declaring(60000, 60000) << "too large";
    // 67 million pixels, 4 bytes each: just over 256 MiB.
    QTest::newRow("8193 x 8192") << declaring(8193, 8192) << "too large";

    QTest::newRow("empty file") << QByteArray() << "empty";
    // The two bytes are a valid start marker, so this row gets past the check that random bytes
    // fail and ends for lack of a frame.
    QTest::newRow("only the start marker") << good.left(2) << "no image";
}

void JpegTest::damagedDataIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    TempProgramFolder folder;
    folder.Write(QStringLiteral("bad.jpg"), bytes);
    try {
        const QImage image = LoadPicture(folder.File(QStringLiteral("bad.jpg")));
        QFAIL(qPrintable(
            QStringLiteral("decoded a %1 x %2 picture").arg(image.width()).arg(image.height())));
    } catch (const PictureError& e) {
        QVERIFY2(e.Text().contains(folder.File(QStringLiteral("bad.jpg"))), qPrintable(e.Text()));
        // The cause is matched without regard to case and only as a part of the message, so the
        // rows hold just the telling words.
        QVERIFY2(e.Text().contains(cause, Qt::CaseInsensitive), qPrintable(e.Text()));
    }
}

void JpegTest::unreadableFilesAreRefused_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("folder") << "folder"
                            << "folder";
    QTest::newRow("FIFO") << "fifo"
                          << "not a regular file";
}

void JpegTest::unreadableFilesAreRefused() {
    QFETCH(QString, what);
    QFETCH(QString, cause);
    TempProgramFolder folder;
    // All rows use a .jpg name, so a refusal cannot be put down to the extension. The "missing"
    // row creates nothing at this path.
    const QString path = folder.File(QStringLiteral("x.jpg"));
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    // Even opening a FIFO for reading normally blocks until a writer appears, so the row passes
    // only if the file's type is found out without such a wait.
    if (what == QLatin1String("fifo")) // nobody ever writes to it: reading would hang
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    try {
        LoadPicture(path);
        QFAIL("an unreadable file gave a picture");
    } catch (const PictureError& e) {
        QVERIFY2(e.Text().contains(path), qPrintable(e.Text()));
        QVERIFY2(e.Text().contains(cause), qPrintable(e.Text()));
    }
}

void JpegTest::truncatedFileShowsWhatWasDecoded() {
    // libjpeg only warns about a file that stops early and fills the rest with
    // grey; the game shows such a picture as far as it goes.
    // Large enough that the top half takes many bytes of the scan.
    const int side = 256;
    const QByteArray good = Encode(Kind::Baseline, side);
    const qsizetype scan = FindMarker(good, 0xDA);
    QVERIFY(scan > 0);
    // Keeps all headers and two fifths of what follows the scan marker: with the scan at 600 in
    // 5600 bytes, the cut is at 600 + 5000 * 2 / 5 = 2600. A baseline scan runs from top to
    // bottom, so the lower part is lost; a progressive file would first carry a coarse version of
    // the whole picture.
    const QByteArray cut = good.left(scan + (good.size() - scan) * 2 / 5);
    const auto decoded = DecodeJpeg(cut, QStringLiteral("cut.jpg"));
    QCOMPARE(decoded.image.size(), QSize(side, side));
    QVERIFY(decoded.warnings > 0);
    // This pixel lies in the very first blocks of the scan, well before the cut, so it must still
    // be red.
    QVERIFY(Near(decoded.image.pixel(8, 8), Quadrants[0], 12));
    // The bottom right comes out grey, not the white that was written.
    QVERIFY(!Near(decoded.image.pixel(side - 8, side - 8), Quadrants[3], 12));
}

// Runs with a QCoreApplication only, so no display is needed; QImage works without one. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(JpegTest)
#include "test_jpeg.moc"
