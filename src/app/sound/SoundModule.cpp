// The entry points of libquorvale_sound.so, which SoundPlayer resolves by name.
#include "SoundPlayer.h"
#include "WavSound.h"

extern "C" {

Q_DECL_EXPORT int QuorvaleSoundModuleVersion() {
    return quorvale::SoundModuleVersion;
}

Q_DECL_EXPORT quorvale::SoundBackend* QuorvaleCreateSoundBackend() {
    return new quorvale::WavSound;
}
}
