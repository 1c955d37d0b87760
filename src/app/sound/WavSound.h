// The reward sound player. Qt's own players say nothing when a file cannot be
// played, so this one decodes the whole WAV file with libsndfile when it is
// opened, which reports a bad file or a missing sound device at once, and
// then streams the samples to the sound device in the background: through
// Qt Multimedia, and on Windows through the system's own PlaySoundW. It is
// built into the sound module (SoundModule.cpp) that SoundPlayer loads.
#pragma once

#include "SoundPlayer.h"
#include "WavDecode.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>
#ifdef _WIN32
#include <QByteArray>
#include <QElapsedTimer>
#else
#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>

#endif

namespace quorvale {

class WavSound : public QObject, public SoundBackend {
    Q_OBJECT
  public:
    explicit WavSound(QObject* parent = nullptr) : QObject(parent) {}
    ~WavSound() override { Stop(); }

    void SetFileName(const QString& path) { fileName_ = path; }

    // Silences and releases what an earlier Open holds, then decodes the whole
    // file and finds the sound device. Throws SoundError.
    void Open();
    void Open(const QString& path) override {
        SetFileName(path);
        Open();
    }
    // Starts the opened sound from the beginning and returns at once; the
    // sound plays on until its end or the next Open or Stop.
    void Play() override;
    // Stops the sound and releases the device.
    void Stop() override;
    // Whether samples are on their way to the device.
    bool IsPlaying() const override;

  private:
    QString fileName_;
    bool open_ = false;
#ifdef _WIN32
    QByteArray wave_; // the decoded sound as a 16-bit WAV file, played from memory
    qint64 lengthMs_ = 0;
    QElapsedTimer playing_;
#else
    QAudioDevice device_;
    QAudioFormat format_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
#endif
};

} // namespace quorvale
