// The sound module, libquorvale_sound.so: the player with libsndfile and Qt
// Multimedia behind it, as a Qt plugin.
#include "SoundPlayer.h"
#include "WavSound.h"

#include <QObject>
#include <QtPlugin>

namespace {

class SoundModule final : public QObject, public quorvale::SoundModuleApi {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVALE_SOUND_MODULE_IID)
    Q_INTERFACES(quorvale::SoundModuleApi)

  public:
    quorvale::SoundBackend* CreatePlayer() override { return new quorvale::WavSound; }
};

} // namespace

#include "SoundModule.moc"
