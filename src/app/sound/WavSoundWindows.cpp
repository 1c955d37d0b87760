// The reward sound on Windows: decoded and checked as everywhere, then handed
// whole to the system's PlaySoundW as a 16-bit WAV file in memory, which it
// plays in the background (SND_ASYNC) and never replaces with the system's
// default sound (SND_NODEFAULT).
#include "WavSound.h"

#include <QtEndian>
#include <algorithm>
#include <windows.h>

namespace quorvale {

namespace {

// winmm plays one or two channels of any rate.
constexpr int MaxChannels = 2;

void Append16(QByteArray& out, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 2);
}

void Append32(QByteArray& out, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), 4);
}

// The RIFF form of 16-bit samples.
QByteArray WaveFile(const std::vector<int16_t>& samples, int rate, int channels) {
    const auto dataBytes = static_cast<quint32>(samples.size() * sizeof(int16_t));
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF");
    Append32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    Append32(out, 16);
    Append16(out, WAVE_FORMAT_PCM);
    Append16(out, static_cast<quint16>(channels));
    Append32(out, static_cast<quint32>(rate));
    Append32(out, static_cast<quint32>(rate * channels * 2));
    Append16(out, static_cast<quint16>(channels * 2));
    Append16(out, 16);
    out.append("data");
    Append32(out, dataBytes);
    out.append(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(dataBytes));
    return out;
}

} // namespace

void WavSound::Open() {
    Stop();
    Decoded sound = ReadWavFile(fileName_);
    if (::waveOutGetNumDevs() == 0)
        throw NoSoundDevice(fileName_);
    const int channels = std::min(sound.channels, MaxChannels);
    if (channels != sound.channels)
        sound.samples = ConvertPcm(sound.samples, sound.rate, sound.channels, sound.rate, channels);
    const auto frames = static_cast<qint64>(sound.samples.size()) / channels;
    lengthMs_ = frames * 1000 / sound.rate;
    wave_ = WaveFile(sound.samples, sound.rate, channels);
    open_ = true;
}

void WavSound::Play() {
    if (!open_)
        return;
    ::PlaySoundW(nullptr, nullptr, 0);
    playing_.invalidate();
    if (lengthMs_ == 0)
        return;
    // Failures from here on are not reported: the player has already seen
    // the dialog and nothing waits for the sound.
    if (::PlaySoundW(reinterpret_cast<LPCWSTR>(wave_.constData()), nullptr,
                     SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        playing_.start();
}

void WavSound::Stop() {
    // The system plays from wave_: it lets go of it before wave_ goes.
    if (open_)
        ::PlaySoundW(nullptr, nullptr, 0);
    playing_.invalidate();
    wave_.clear();
    open_ = false;
}

bool WavSound::IsPlaying() const {
    return playing_.isValid() && playing_.elapsed() < lengthMs_;
}

} // namespace quorvale
