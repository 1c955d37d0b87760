// The reward sound's WAV file decoded from memory with libsndfile, with the
// checks every platform's player makes before it plays.
#include "WavDecode.h"

#include "RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace quorvale {

namespace {

// The most decoded samples the player takes on.
constexpr sf_count_t MaxSamples = sf_count_t(64) << 20;
// The slowest sample rate played. Qt Multimedia 6.4 divides by zero in its
// timer when a sound of less than 50 samples a second plays, which ends the
// game; no sound is recorded anywhere near that slowly (telephones, the
// slowest in use, take 8000), so a slower header is taken as damaged and
// refused like any other unplayable file.
constexpr int MinSampleRate = 1000;

// libsndfile reads the file from memory, so it never touches the file system.
struct MemoryFile {
    const QByteArray* bytes;
    sf_count_t position;
};

sf_count_t Length(void* user) {
    return static_cast<MemoryFile*>(user)->bytes->size();
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file->position;
    else if (whence == SEEK_END)
        base = file->bytes->size();
    file->position = std::clamp<sf_count_t>(base + offset, 0, file->bytes->size());
    return file->position;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(file->bytes->size() - file->position, 0, count);
    std::memcpy(out, file->bytes->constData() + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

} // namespace

Decoded DecodeWav(const QByteArray& bytes, const QString& name) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    MemoryFile file{&bytes, 0};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound)
        throw SoundError::For(name, QString::fromLocal8Bit(sf_strerror(nullptr)));
    struct Closer {
        SNDFILE* s;
        ~Closer() { sf_close(s); }
    } closer{sound};

    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX && major != SF_FORMAT_RF64)
        throw SoundError::For(name,
                              SoundText(QT_TRANSLATE_NOOP("Sound", "the file is not a WAV sound")));
    if (info.channels < 1)
        throw SoundError::For(name,
                              SoundText(QT_TRANSLATE_NOOP("Sound", "the sound has no channels")));
    if (info.samplerate < MinSampleRate)
        throw SoundError::For(
            name, SoundText(QT_TRANSLATE_NOOP("Sound", "the sound's rate of %1 Hz is too low"))
                      .arg(info.samplerate));
    if (info.frames > MaxSamples / info.channels)
        throw SoundError::For(name, SoundText(QT_TRANSLATE_NOOP("Sound", "the sound is too long")));

    Decoded out;
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.samples.reserve(static_cast<size_t>(info.frames * info.channels));
    // Read as floats of -1..1 whatever the file holds: libsndfile would turn
    // a float file read as 16-bit numbers into silence.
    sf_command(sound, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    constexpr sf_count_t ChunkFrames = 16384;
    std::vector<float> chunk(static_cast<size_t>(ChunkFrames * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(sound, chunk.data(), ChunkFrames);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got * info.channels; ++i) {
            const float v = std::clamp(chunk[static_cast<size_t>(i)], -1.0f, 1.0f);
            out.samples.push_back(static_cast<int16_t>(std::lrint(v * 32767.0f)));
        }
    }
    if (sf_error(sound) != SF_ERR_NO_ERROR)
        throw SoundError::For(name, QString::fromLocal8Bit(sf_strerror(sound)));
    return out;
}

std::vector<int16_t> ConvertPcm(const std::vector<int16_t>& samples, int rate, int channels,
                                int toRate, int toChannels) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);

    // Channels first, at the original rate.
    std::vector<int16_t> mixed;
    if (channels == toChannels) {
        mixed.assign(samples.begin(),
                     samples.begin() +
                         static_cast<ptrdiff_t>(frames * static_cast<size_t>(channels)));
    } else {
        mixed.resize(frames * static_cast<size_t>(toChannels));
        for (size_t f = 0; f < frames; ++f) {
            const int16_t* in = &samples[f * static_cast<size_t>(channels)];
            int16_t* out = &mixed[f * static_cast<size_t>(toChannels)];
            if (toChannels == 1) {
                long sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += in[c];
                out[0] = static_cast<int16_t>(sum / channels);
            } else {
                for (int c = 0; c < toChannels; ++c)
                    out[c] = in[std::min(c, channels - 1)];
            }
        }
    }
    if (rate == toRate || frames == 0)
        return mixed;

    const auto outFrames = static_cast<size_t>(static_cast<long double>(frames) * toRate / rate);
    const auto width = static_cast<size_t>(toChannels);
    std::vector<int16_t> result(outFrames * width);
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * rate / toRate;
        const auto left = std::min(static_cast<size_t>(at), frames - 1);
        const size_t right = std::min(left + 1, frames - 1);
        const double weight = at - static_cast<double>(left);
        for (size_t c = 0; c < width; ++c) {
            const double a = mixed[left * width + c];
            const double b = mixed[right * width + c];
            result[f * width + c] = static_cast<int16_t>(a + (b - a) * weight);
        }
    }
    return result;
}

Decoded ReadWavFile(const QString& path) {
    QByteArray bytes;
    try {
        bytes = ReadPlayerFile(path, MaxFileBytes);
    } catch (const FileReadError& e) {
        throw SoundError::For(path, e.Text());
    }
    return DecodeWav(bytes, path);
}

SoundError NoSoundDevice(const QString& path) {
    return SoundError::For(path, SoundText(QT_TRANSLATE_NOOP("Sound", "no sound device")));
}

} // namespace quorvale
