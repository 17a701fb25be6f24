// Feeds arbitrary bytes to the sound bank reader, with the replay tool's
// modelled device installed so that each block's WAVE header is read too,
// then plays every slot each way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "modelled_audio.h"
#include "sound/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glimdra;
  static std::ostringstream sink;
  static ModelledAudio audio(sink, [] { return int64_t{0}; });
  SetAudioDevice(&audio);
  LoadSoundBankFromMemory(data, size);
  size_t total = 0;
  for (const TSoundSlot& slot : Sound.SoundSlots) {
    // A slot's size always tells the truth about its block.
    if (slot.Size < 0 || static_cast<size_t>(slot.Size) != slot.Block.size()) std::abort();
    total += slot.Block.size();
  }
  if (total + 4 * static_cast<size_t>(SoundSlotCount) < total || total > size) std::abort();
  Sound.SoundOn = true;
  for (int32_t k = -1; k <= SoundSlotCount; ++k) {
    PlaySoundOnce(k);
    audio.AdvanceTick();
    PlaySoundIfIdle(k);
    PlaySoundLoop(k);
  }
  FreeSoundBank();
  if (audio.IsPlaying()) std::abort();
  sink.str({});
  return 0;
}
