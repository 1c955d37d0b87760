#include "JpegLoader.h"

#include "FileName.h"
#include "RegularFile.h"
#include "TranslationContext.h"

#include <QFileInfo>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <new>
#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Picture"};

[[noreturn]] void Fail(const QString& name, const QString& cause) {
    throw PictureError(Tr(QT_TRANSLATE_NOOP("Picture", "Cannot show the picture \"%1\": %2"))
                           .arg(DisplayFileName(name), cause));
}

// Everything the decoding frame shares with libjpeg's callbacks. Plain data
// only: the error handler longjmps through the frame that uses it.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int warnings;
};

// Watches the scans as libjpeg reads them; the frame it lives in is the
// decoding frame, so plain data only.
struct ScanWatch {
    jpeg_progress_mgr base;
    int maxScans;
    bool tooManyScans;
};

enum class Outcome { Ok, LibraryError, TooLarge, NoMemory, TooManyScans };

struct Job {
    const unsigned char* data;
    unsigned long size;
    QImage* image;
    ErrorManager errors;
    bool cmyk;
    bool adobeInverted;
    int scans;
};

extern "C" void ErrorExit(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

extern "C" void EmitMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings (damaged data); the others are traces.
    if (level >= 0)
        return;
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    ++errors->warnings;
    // A scan that refines bits an earlier scan already gave is no real
    // picture's, and is how a small file makes the decoder work for minutes.
    if (cinfo->err->msg_code == JWRN_BOGUS_PROGRESSION)
        ErrorExit(cinfo);
}

extern "C" void WatchScans(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return;
    auto* watch = reinterpret_cast<ScanWatch*>(cinfo->progress);
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > watch->maxScans) {
        watch->tooManyScans = true;
        std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
    }
}

// A fresh picture of tens of megabytes is otherwise filled in 4 KiB page
// faults, each zeroing its page: a fifth of a large picture's decoding time.
// In its own mapping, aligned to 2 MiB and marked for huge pages, it takes a
// few dozen faults instead (where the kernel has no huge page to give, it
// falls back to small pages, as before).
constexpr size_t HugePageBytes = size_t(2) << 20;

#ifndef _WIN32
struct PixelMapping {
    void* base;
    size_t length;
};

void UnmapPixels(void* info) {
    auto* mapping = static_cast<PixelMapping*>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
}

bool AllocateMapped(QImage* image, int width, int height) {
    const size_t bytes = size_t(width) * size_t(height) * 4;
    auto* mapping = new (std::nothrow) PixelMapping{nullptr, bytes + HugePageBytes};
    if (!mapping)
        return false;
    mapping->base =
        mmap(nullptr, mapping->length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping->base == MAP_FAILED) {
        delete mapping;
        return false;
    }
    const auto start = (reinterpret_cast<uintptr_t>(mapping->base) + HugePageBytes - 1) &
                       ~uintptr_t(HugePageBytes - 1);
    auto* pixels = reinterpret_cast<uchar*>(start);
    madvise(pixels, bytes, MADV_HUGEPAGE); // advice only: no huge pages, no harm
    *image = QImage(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32, UnmapPixels,
                    mapping);
    if (image->isNull()) { // the image did not take the mapping on
        UnmapPixels(mapping);
        return false;
    }
    return true;
}

#endif

// Kept out of the setjmp frame: a QImage has a destructor.
bool Allocate(QImage* image, JDIMENSION width, JDIMENSION height) {
    const int w = static_cast<int>(width), h = static_cast<int>(height);
#ifndef _WIN32 // Windows zeroes its pages in the background
    if (qint64(w) * h * 4 >= qint64(HugePageBytes))
        return AllocateMapped(image, w, h);
#endif
    *image = QImage(w, h, QImage::Format_RGB32);
    return !image->isNull();
}

// The libjpeg part. No object with a destructor lives in this frame, so the
// longjmp from ErrorExit leaves nothing behind but the decompressor, which
// the jump target destroys.
Outcome Run(Job* job) {
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&job->errors.base);
    job->errors.base.error_exit = ErrorExit;
    job->errors.base.emit_message = EmitMessage;
    job->errors.warnings = 0;
    job->errors.message[0] = '\0';
    ScanWatch watch{};
    watch.base.progress_monitor = WatchScans;
    watch.maxScans = MostJpegScans;

    if (setjmp(job->errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return watch.tooManyScans ? Outcome::TooManyScans : Outcome::LibraryError;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, job->data, job->size);
    jpeg_read_header(&cinfo, TRUE);

    // Refuse before libjpeg allocates its buffers for the declared size.
    const auto pixelBytes = qint64(cinfo.image_width) * qint64(cinfo.image_height) * 4;
    if (pixelBytes > MaxPicturePixelBytes) {
        jpeg_destroy_decompress(&cinfo);
        return Outcome::TooLarge;
    }

    watch.maxScans = MaxJpegScans(cinfo.image_width, cinfo.image_height);
    cinfo.progress = &watch.base;

    job->cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Adobe applications store CMYK inverted and say so with their marker.
    job->adobeInverted = job->cmyk && cinfo.saw_Adobe_marker;
    // B, G, R, 0xff bytes are how Format_RGB32 lies in memory on little-endian.
    cinfo.out_color_space = job->cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    cinfo.mem->max_memory_to_use = 1L << 30;
    jpeg_start_decompress(&cinfo);

    if (cinfo.output_components != 4 ||
        !Allocate(job->image, cinfo.output_width, cinfo.output_height)) {
        jpeg_destroy_decompress(&cinfo);
        return Outcome::NoMemory;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = job->image->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    job->scans = cinfo.input_scan_number;
    jpeg_destroy_decompress(&cinfo);
    return Outcome::Ok;
}

// CMYK scanlines, decoded in place, become RGB32.
void CmykToRgb(QImage& image, bool inverted) {
    for (int y = 0; y < image.height(); ++y) {
        auto* bytes = image.scanLine(y);
        auto* pixels = reinterpret_cast<QRgb*>(bytes);
        for (int x = 0; x < image.width(); ++x) {
            int c = bytes[4 * x], m = bytes[4 * x + 1], yel = bytes[4 * x + 2],
                k = bytes[4 * x + 3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yel = 255 - yel;
                k = 255 - k;
            }
            // Now each value is the amount of light the ink lets through.
            pixels[x] = qRgb((c * k + 127) / 255, (m * k + 127) / 255, (yel * k + 127) / 255);
        }
    }
}

} // namespace

int MaxJpegScans(qint64 width, qint64 height) {
    const qint64 pixels = std::max<qint64>(1, width * height);
    return static_cast<int>(std::clamp<qint64>(MaxJpegScanPixels / pixels, 1, MostJpegScans));
}

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRX scanlines are RGB32 on little-endian only");

DecodedJpeg DecodeJpeg(const QByteArray& data, const QString& name) {
    DecodedJpeg result;
    Job job{};
    job.data = reinterpret_cast<const unsigned char*>(data.constData());
    job.size = static_cast<unsigned long>(data.size());
    job.image = &result.image;

    switch (Run(&job)) {
    case Outcome::Ok:
        break;
    case Outcome::LibraryError:
        result.image = QImage();
        Fail(name, QString::fromLatin1(job.errors.message));
    case Outcome::TooLarge:
        Fail(name, Tr(QT_TRANSLATE_NOOP("Picture", "the picture is too large")));
    case Outcome::NoMemory:
        result.image = QImage();
        Fail(name, Tr(QT_TRANSLATE_NOOP("Picture", "not enough memory for the picture")));
    case Outcome::TooManyScans:
        result.image = QImage();
        Fail(name, Tr(QT_TRANSLATE_NOOP("Picture", "the picture has too many scans")));
    }
    if (job.cmyk)
        CmykToRgb(result.image, job.adobeInverted);
    result.warnings = job.errors.warnings;
    result.scans = job.scans;
    return result;
}

QImage LoadPicture(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg"))
        Fail(path, Tr(QT_TRANSLATE_NOOP("Picture", "unknown picture format")));
    QByteArray bytes;
    try {
        bytes = ReadPlayerFile(path, MaxPicturePixelBytes);
    } catch (const FileReadError& e) {
        Fail(path, e.Text());
    }
    return DecodeJpeg(bytes, path).image;
}

} // namespace quorvale
