/*
 * Loads the sound module, checks it and takes a player from it, which SoundPlayer then drives. The
 * first Open creates the backend and later ones reuse it, stopping it before they open the current
 * file name. If the module fails to load, backend_ stays empty: Play does nothing and the next
 * Open tries again.
 */
#include "SoundPlayer.h"

#include "Install.h"

#include <QCoreApplication>
#include <QLibrary>
#include <mutex>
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
    return SoundModuleFolder() + QLatin1String(kSoundModuleFile);
}

void SetSoundModulePathForTesting(std::optional<QString> path) {
    if (path && path->isEmpty())
        throw std::invalid_argument(
            "an empty sound module path; std::nullopt restores the real one");
    Override() = std::move(path);
}

std::unique_ptr<SoundBackend> CreateSoundBackend(const QString& modulePath,
                                                 const QString& soundPath) {
    // Never unloaded: players and their Qt objects may outlive any one caller.
    static std::mutex lock;
    const std::lock_guard guard(lock);
    QLibrary module(modulePath);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load())
        throw SoundError::For(
            soundPath,
            SoundText(QT_TRANSLATE_NOOP("Sound", "the sound module cannot be loaded (%1)"))
                .arg(module.errorString()));
    auto* version =
        reinterpret_cast<SoundModuleVersionFn*>(module.resolve(kSoundModuleVersionSymbol));
    auto* create =
        reinterpret_cast<CreateSoundBackendFn*>(module.resolve(kCreateSoundBackendSymbol));
    // The order of the tests matters: version is called only when both symbols were found, and
    // create only after the numbers match, because calls through SoundBackend need the same
    // virtual table layout on both sides.
    if (!version || !create || version() != kSoundModuleVersion)
        throw SoundError::For(
            soundPath,
            SoundText(
                QT_TRANSLATE_NOOP(
                    "Sound", "the sound module \"%1\" does not belong to this version of the game"))
                .arg(modulePath));
    // The module hands over a raw pointer, owned from here on and deleted through SoundBackend's
    // virtual destructor.
    std::unique_ptr<SoundBackend> backend(create());
    if (!backend)
        throw SoundError::For(
            soundPath,
            SoundText(QT_TRANSLATE_NOOP("Sound", "the sound module \"%1\" gave no player"))
                .arg(modulePath));
    return backend;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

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
