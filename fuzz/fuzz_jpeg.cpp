// Fuzzing the reward pictures' JPEG decoder on arbitrary bytes: it either
// gives a whole RGB32 picture within the pixel bound or raises PictureError
// naming the file; nothing else, and it never allocates beyond its bound
// (run with -malloc_limit_mb and -rss_limit_mb to hold it to that).
#include "FuzzCheck.h"
#include "JpegLoader.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // No copy: the decoder sees exactly the fuzzer's buffer, so reading past
    // its end is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.jpg");
    try {
        const quorvale::DecodedJpeg decoded = quorvale::DecodeJpeg(bytes, name);
        const QImage& image = decoded.image;
        FUZZ_CHECK(!image.isNull(), "a decoded picture is empty");
        FUZZ_CHECK(image.format() == QImage::Format_RGB32, "a decoded picture is not RGB32");
        const qint64 pixelBytes = qint64(image.width()) * image.height() * 4;
        FUZZ_CHECK(pixelBytes <= quorvale::MaxPicturePixelBytes,
                   "picture of " + std::to_string(image.width()) + " x " +
                       std::to_string(image.height()) + " beyond the bound");
        FUZZ_CHECK(decoded.warnings >= 0, "negative warning count");
        // The work bound: never more scans than a picture of this size may have.
        FUZZ_CHECK(decoded.scans >= 1 &&
                       decoded.scans <= quorvale::MaxJpegScans(image.width(), image.height()),
                   std::to_string(decoded.scans) + " scans decoded for " +
                       std::to_string(image.width()) + " x " + std::to_string(image.height()));
        // RGB32 requires every pixel opaque; a stray fourth byte would show
        // through wherever the picture is blended. Small pictures only, to
        // keep the runs fast.
        if (pixelBytes <= (qint64(1) << 22)) {
            for (int y = 0; y < image.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    FUZZ_CHECK(qAlpha(row[x]) == 255, "pixel " + std::to_string(x) + ", " +
                                                          std::to_string(y) + " is not opaque");
            }
        }
    } catch (const quorvale::PictureError& e) {
        FUZZ_CHECK(e.Text().contains(name),
                   "error text lacks the file's name: " + e.Text().toStdString());
    }
    return 0;
}
