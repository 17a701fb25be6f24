// Being written: placeholder so the tree links.
#include "sound/sound.h"

namespace glimdra {

SoundUnit Sound;
void InitSoundUnit() {}
void LoadSoundBank() {}
void LoadSoundBankFromMemory(const uint8_t*, size_t) {}
void FreeSoundBank() {}
void StopSound() {}
void PlaySoundOnce(int32_t) {}
void PlaySoundIfIdle(int32_t) {}
void PlaySoundLoop(int32_t) {}
void SetSoundObserver(SoundObserver) {}

}  // namespace glimdra
