#include "WavSound.h"

#include "WavDecode.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace quorvale {

namespace {

QAudioFormat Int16Format(int rate, int channels) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The file's own form when the device takes it, else the device's rate and
// channels, else CD form.
QAudioFormat ChooseFormat(const QAudioDevice& device, int rate, int channels) {
    QAudioFormat format = Int16Format(rate, channels);
    if (device.isFormatSupported(format))
        return format;
    // Only the rate and channel count are taken from the device's preference, since its sample
    // type may not be the Int16 used here.
    const QAudioFormat preferred = device.preferredFormat();
    format = Int16Format(preferred.sampleRate() > 0 ? preferred.sampleRate() : 44100,
                         preferred.channelCount() > 0 ? preferred.channelCount() : 2);
    if (device.isFormatSupported(format))
        return format;
    return Int16Format(44100, 2);
}

} // namespace

void WavSound::Open() {
    Stop();
    Decoded sound = ReadWavFile(fileName_);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        throw NoSoundDevice(fileName_);

    const QAudioFormat format = ChooseFormat(device, sound.rate, sound.channels);
    if (format.sampleRate() != sound.rate || format.channelCount() != sound.channels)
        sound.samples = ConvertPcm(sound.samples, sound.rate, sound.channels, format.sampleRate(),
                                   format.channelCount());

    // QBuffer's pointer-and-length overload takes an int in Qt 6.4; the
    // array's own constructor takes the whole size.
    buffer_.setData(QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                               static_cast<qsizetype>(sound.samples.size() * sizeof(int16_t))));
    device_ = device;
    format_ = format;
    open_ = true;
}

void WavSound::Play() {
    if (!open_)
        return;
    // The old sink reads from buffer_, so it goes before the buffer is closed. Opening the buffer
    // again puts it back at the start.
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
    // A WAV file without frames opens without an error and plays as nothing.
    if (buffer_.size() == 0)
        return;
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device_, format_);
    // Failures the sink meets from here on are not reported: the player has
    // already seen the dialog and nothing waits for the sound.
    sink_->start(&buffer_);
}

// Can be called in any state, as Open and the destructor do. The sink goes before the buffer it
// reads from.
void WavSound::Stop() {
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
    buffer_.setData(QByteArray());
    open_ = false;
}

bool WavSound::IsPlaying() const {
    // When the buffer runs out the sink turns idle, so this becomes false although sink_ is still
    // held.
    return sink_ && sink_->state() == QAudio::ActiveState;
}

} // namespace quorvale
