// Any bytes read from memory as the sound bank, and the WAVE header of each
// block read as the replay tool's modelled device reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "modelled_audio.h"
#include "sound/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glimdra;
  LoadSoundBankFromMemory(data, size);
  size_t total = 0;
  for (const TSoundSlot& slot : Sound.SoundSlots) {
    // A slot's size always tells the truth about its block, and blocks only
    // come from the file's own bytes, each after its 4-byte size.
    if (slot.Size < 0 || static_cast<size_t>(slot.Size) != slot.Block.size()) std::abort();
    total += slot.Block.size() + (slot.Size > 0 ? 4 : 0);
    // A WAVE image never plays for longer than its bytes last at one byte a
    // second (the slowest rate a header can give).
    const int64_t ticks = WaveDurationTicks(slot.Block);
    if (ticks < 0 || static_cast<uint64_t>(ticks) > 20 * static_cast<uint64_t>(slot.Block.size()) + 1)
      std::abort();
  }
  if (total > size) std::abort();
  FreeSoundBank();
  for (const TSoundSlot& slot : Sound.SoundSlots)
    if (slot.Size != 0 || !slot.Block.empty()) std::abort();
  return 0;
}
