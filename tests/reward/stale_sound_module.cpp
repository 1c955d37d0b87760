// A sound module as an older build would have left it: its version is not
// the game's, so the game must refuse it without calling into it.
#include "SoundPlayer.h"

extern "C" {

Q_DECL_EXPORT int QuorvaleSoundModuleVersion() {
    return quorvale::SoundModuleVersion + 1;
}

Q_DECL_EXPORT quorvale::SoundBackend* QuorvaleCreateSoundBackend() {
    return nullptr;
}
}
