// The reward sound as the dialogs see it. The player itself (WavSound, with
// libsndfile and Qt Multimedia behind it) lives in a module beside the
// executable that is loaded on the first sound, so that a start-up without
// a sound to play maps none of the audio libraries.
#pragma once

#include "FileName.h"
#include "TranslationContext.h"
#include "UserError.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace quorvale {

// A text of the sound messages, in their one translation context.
inline constexpr TranslationContext SoundText{"Sound"};

// A sound that cannot be opened; the text names the file and the cause.
class SoundError : public UserError {
  public:
    using UserError::UserError;
    // The one wording of a sound failure, for the game and the module alike.
    static SoundError For(const QString& name, const QString& cause) {
        return SoundError(SoundText(QT_TRANSLATE_NOOP("Sound", "Cannot play the sound \"%1\": %2"))
                              .arg(DisplayFileName(name), cause));
    }
};

// What the sound module provides. Open decodes the whole file and finds the
// sound device, throwing SoundError; Play starts the opened sound from the
// beginning and returns at once; Stop silences it and releases the device.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    virtual void Open(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// What the sound module offers: new players.
class SoundModuleApi {
  public:
    virtual ~SoundModuleApi() = default;
    virtual SoundBackend* CreatePlayer() = 0;
};

inline constexpr char SoundModuleFile[] = "libquorvale_sound" QUORVALE_MODULE_SUFFIX;

// The module at modulePath, loaded once and kept for the rest of the run, and
// a new player from it. Throws SoundError naming soundPath when the module
// cannot be loaded or is of another version.
std::unique_ptr<SoundBackend> CreateSoundBackend(const QString& modulePath,
                                                 const QString& soundPath);
// The module of the install (Install.h), unless a test has named another;
// std::nullopt restores the install's. An empty path is refused
// (std::invalid_argument).
QString DefaultSoundModulePath();
void SetSoundModulePathForTesting(std::optional<QString> path);

// The reward dialog's player: names a file, opens and plays it. The module is
// loaded by the first Open.
class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void SetFileName(const QString& path) { fileName_ = path; }
    const QString& FileName() const { return fileName_; }

    // Silences what an earlier Open holds, then decodes the whole file and
    // finds the sound device. Throws SoundError.
    void Open();
    // Starts the opened sound from the beginning and returns at once.
    void Play();
    // Whether samples are on their way to the device.
    bool IsPlaying() const;

  private:
    QString fileName_;
    std::unique_ptr<SoundBackend> backend_;
};

} // namespace quorvale

// Its version changes whenever SoundBackend does, so that a stale module is
// refused instead of called.
#define QUORVALE_SOUND_MODULE_IID "org.quorvale.SoundModule/1"
Q_DECLARE_INTERFACE(quorvale::SoundModuleApi, QUORVALE_SOUND_MODULE_IID)
