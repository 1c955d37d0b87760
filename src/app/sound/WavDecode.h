// The reward sound decoded: the whole WAV file's samples as 16-bit numbers,
// refused with the reason when it is no WAV sound the game can play.
#pragma once

#include "SoundPlayer.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace quorvale {

// The largest sound file the player takes on.
inline constexpr qint64 MaxFileBytes = qint64(256) << 20;

struct Decoded {
    std::vector<int16_t> samples; // interleaved
    int rate = 0;
    int channels = 0;
};

// Decodes the WAV file's bytes (named name in the errors). Throws SoundError.
Decoded DecodeWav(const QByteArray& bytes, const QString& name);
// Reads the WAV file at path, a regular file of at most MaxFileBytes, and
// decodes it. Throws SoundError naming it.
Decoded ReadWavFile(const QString& path);

// The error of a sound that has no device to play on.
SoundError NoSoundDevice(const QString& path);

// Interleaved 16-bit samples brought to another rate and channel count: one
// channel is copied to all, several are averaged into one, otherwise channels
// are taken in order (the last repeated); the rate changes by linear
// interpolation.
std::vector<int16_t> ConvertPcm(const std::vector<int16_t>& samples, int rate, int channels,
                                int toRate, int toChannels);

} // namespace quorvale
