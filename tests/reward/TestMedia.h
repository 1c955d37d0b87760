// Pictures and sounds that the reward tests write for themselves.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <sndfile.h>
#include <stdexcept>
#include <vector>

namespace quorvale::testing {

// A JPEG file written by libjpeg: `components` bytes a pixel in `space`;
// `tune(c)` sets what goes beyond libjpeg's defaults (quality, progression,
// a scan script), and `fill(y, row)` gives row y, width * components bytes.
template <typename Tune, typename Fill>
QByteArray WriteJpeg(int width, int height, int components, J_COLOR_SPACE space, Tune&& tune,
                     Fill&& fill) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = components;
    c.in_color_space = space;
    jpeg_set_defaults(&c);
    tune(c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width * components));
    while (c.next_scanline < c.image_height) {
        fill(static_cast<int>(c.next_scanline), row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

// A JPEG file of the picture, written by libjpeg.
inline QByteArray JpegBytes(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return WriteJpeg(
        rgb.width(), rgb.height(), 3, JCS_RGB, [](jpeg_compress_struct&) {},
        [&rgb](int y, unsigned char* row) {
            std::memcpy(row, rgb.constScanLine(y), static_cast<size_t>(rgb.width() * 3));
        });
}

inline QByteArray JpegBytes(int width, int height, QColor colour = QColor(200, 120, 40)) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return JpegBytes(picture);
}

inline void PutLittle32(QByteArray& bytes, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
}
inline void PutLittle16(QByteArray& bytes, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    bytes.append(b, 2);
}

// The header of a PCM WAV file: samples of `bits` in containers of `width`
// bytes, the byte rate and block size computed from those as a careless
// writer would, however odd the fields.
inline QByteArray PcmWavHeader(quint32 rate, quint16 channels, quint16 bits, quint32 width,
                               quint32 dataBytes) {
    QByteArray wav("RIFF");
    PutLittle32(wav, 36 + dataBytes);
    wav.append("WAVEfmt ");
    PutLittle32(wav, 16);
    PutLittle16(wav, 1); // PCM
    PutLittle16(wav, channels);
    PutLittle32(wav, rate);
    PutLittle32(wav, rate * channels * width);
    PutLittle16(wav, static_cast<quint16>(channels * width));
    PutLittle16(wav, bits);
    wav.append("data");
    PutLittle32(wav, dataBytes);
    return wav;
}

// A sine tone as a plain 16-bit PCM WAV file.
inline QByteArray SineWav(double seconds, int rate = 44100, int channels = 1,
                          double frequency = 440, double amplitude = 0.5) {
    const auto frames = static_cast<quint32>(seconds * rate);
    const quint32 dataBytes = frames * static_cast<quint32>(channels) * 2;
    QByteArray wav =
        PcmWavHeader(static_cast<quint32>(rate), static_cast<quint16>(channels), 16, 2, dataBytes);
    for (quint32 f = 0; f < frames; ++f) {
        const auto s =
            static_cast<qint16>(amplitude * 32767 * std::sin(2 * M_PI * frequency * f / rate));
        for (int c = 0; c < channels; ++c)
            PutLittle16(wav, static_cast<quint16>(s));
    }
    return wav;
}

// A PCM WAV file whose header says whatever it is given, however odd: the
// samples of a sine tone fill containers of (bits + 7) / 8 bytes each
// (unsigned below 9 bits, as WAV has it).
inline QByteArray OddWav(quint32 rate, quint16 channels, quint16 bits, quint32 frames) {
    const int width = (bits + 7) / 8;
    QByteArray data;
    for (quint32 f = 0; f < frames; ++f) {
        const double v = 0.5 * std::sin(2 * M_PI * f / 7.0);
        for (int c = 0; c < channels; ++c) {
            if (width == 1) {
                data.append(static_cast<char>(128 + std::lrint(v * 127)));
                continue;
            }
            // The tone in the top 16 bits of the container, little-endian.
            const auto top = static_cast<qint16>(std::lrint(v * 32767));
            for (int b = 0; b < width; ++b)
                data.append(b == width - 1   ? static_cast<char>(top >> 8)
                            : b == width - 2 ? static_cast<char>(top & 0xFF)
                                             : '\0');
        }
    }
    return PcmWavHeader(rate, channels, bits, static_cast<quint32>(width),
                        static_cast<quint32>(data.size())) +
           data;
}

// A sine tone written by libsndfile in the given format (SF_FORMAT_* flags).
inline void WriteSoundFile(const QString& path, int format, int rate, int channels,
                           double seconds) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    const auto frames = static_cast<size_t>(seconds * rate);
    std::vector<double> samples(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                0.5 * std::sin(2 * M_PI * 440.0 * static_cast<double>(f) / rate);
    sf_writef_double(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

} // namespace quorvale::testing
