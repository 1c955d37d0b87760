/*
 * Plays a sound through a backend that comes from a separately loaded module. The first Open finds
 * the module's path and creates the backend; later ones stop that backend and use it again. Until
 * then Play does nothing and IsPlaying is false. Failures to load the module or get a player
 * become SoundErrors that name the sound file.
 */
#include "SoundPlayer.h"

#include "Install.h"
#include "ModuleLoader.h"

#include <QCoreApplication>
#include <stdexcept>

namespace quorvale {

namespace {

std::optional<QString>& Override() {
    static std::optional<QString> path;
    return path;
}

} // namespace

QString DefaultSoundModulePath() {
    if (Override())
        return *Override();
    return ModuleFolder() + QLatin1String(SoundModuleFile);
}

void SetSoundModulePathForTesting(std::optional<QString> path) {
    if (path && path->isEmpty())
        throw std::invalid_argument(
            "an empty sound module path; std::nullopt restores the real one");
    Override() = std::move(path);
}

std::unique_ptr<SoundBackend> CreateSoundBackend(const QString& modulePath,
                                                 const QString& soundPath) {
    ModuleFailure failure;
    SoundModuleApi* module = LoadModule<SoundModuleApi>(modulePath, failure);
    // Tested before the null module, so that a version mismatch gets its own message.
    if (failure.OtherVersion)
        throw SoundError::For(
            soundPath,
            SoundText(
                QT_TRANSLATE_NOOP(
                    "Sound", "the sound module \"%1\" does not belong to this version of the game"))
                .arg(modulePath));
    if (!module)
        throw SoundError::For(
            soundPath,
            SoundText(QT_TRANSLATE_NOOP("Sound", "the sound module cannot be loaded (%1)"))
                .arg(failure.Cause));
    std::unique_ptr<SoundBackend> backend(module->CreatePlayer());
    if (!backend)
        throw SoundError::For(
            soundPath,
            SoundText(QT_TRANSLATE_NOOP("Sound", "the sound module \"%1\" gave no player"))
                .arg(modulePath));
    return backend;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

// If creating the backend throws, backend_ stays null and the next Open tries to load again. If
// opening the file throws, the backend is kept, and the earlier sound has already been stopped.
void SoundPlayer::Open() {
    if (backend_)
        backend_->Stop();
    else
        backend_ = CreateSoundBackend(DefaultSoundModulePath(), fileName_);
    backend_->Open(fileName_);
}

void SoundPlayer::Play() {
    if (backend_)
        backend_->Play();
}

bool SoundPlayer::IsPlaying() const {
    return backend_ && backend_->IsPlaying();
}

} // namespace quorvale
