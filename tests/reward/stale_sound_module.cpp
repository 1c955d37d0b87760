// A sound module as an older build would have left it: a Qt plugin whose
// interface is of another version than the game's, so the game must refuse
// it without calling into it.
#include <QObject>
#include <QtPlugin>

class OldSoundModuleApi {
  public:
    virtual ~OldSoundModuleApi() = default;
    virtual void* CreatePlayer() = 0;
};
Q_DECLARE_INTERFACE(OldSoundModuleApi, "org.quorvale.SoundModule/0")

class OldSoundModule final : public QObject, public OldSoundModuleApi {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quorvale.SoundModule/0")
    Q_INTERFACES(OldSoundModuleApi)

  public:
    void* CreatePlayer() override { return nullptr; }
};

#include "stale_sound_module.moc"
