#include "sound/sound.h"

#include <cstring>
#include <utility>

#include "platform/files.h"
#include "platform/game_path.h"
#include "sound/audio_device.h"

namespace glimdra {

SoundUnit Sound;

namespace {

// Not in the module registry: who watches the sound calls is the process's
// (the replay tool prints them, a test records them), installed by it and
// left as it is by a snapshot's restore (ResetAllModules removes it).
SoundObserver observer;

void Report(const char* way, int32_t slot) {
  if (observer) observer(way, slot);
}

// The stop that the play operations and the bank release make on their own
// account: it reaches the device but is not a call the game made.
void SilenceDevice() { Audio().Stop(); }

bool IsPlayable(int32_t slot) {
  return slot >= 0 && slot < SoundSlotCount && Sound.SoundSlots[static_cast<size_t>(slot)].Size > 0;
}

int32_t ReadSize(const uint8_t* at) {
  const uint32_t raw = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                       static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
  int32_t size;
  std::memcpy(&size, &raw, sizeof size);
  return size;
}

// Fills the slots from the records, one record a slot, into empty slots.
void ReadRecords(const uint8_t* data, size_t size) {
  size_t at = 0;
  for (int32_t k = 0; k < SoundSlotCount; ++k) {
    if (size - at < 4) break;
    const int32_t length = ReadSize(data + at);
    at += 4;
    // A negative size can only come from a damaged bank: it ends the bank.
    if (length < 0) break;
    // Checked before anything is allocated, so a damaged size field cannot
    // ask for more memory than the file holds.
    if (static_cast<size_t>(length) > size - at) break;
    if (length == 0) continue;
    TSoundSlot& slot = Sound.SoundSlots[static_cast<size_t>(k)];
    slot.Block.assign(data + at, data + at + length);
    slot.Size = length;
    at += static_cast<size_t>(length);
    Audio().Prepare(k, slot.Block);
  }
}

}  // namespace

void InitSoundUnit() {
  for (TSoundSlot& slot : Sound.SoundSlots) slot = TSoundSlot{};
  LoadSoundBank();
}

void LoadSoundBank() {
  FreeSoundBank();
  // Without the file the game is silent; a drive that fails half-way simply
  // ends the bank where the bytes end.
  const FileRead bank = ReadWholeFile(ResolveGamePath("data/one.sf"));
  Sound.BankProblem = bank.Ok ? "" : bank.Error;
  ReadRecords(reinterpret_cast<const uint8_t*>(bank.Bytes.data()), bank.Bytes.size());
}

const std::string& SoundBankProblem() { return Sound.BankProblem; }

void LoadSoundBankFromMemory(const uint8_t* data, size_t size) {
  FreeSoundBank();
  Sound.BankProblem.clear();
  if (data) ReadRecords(data, size);
}

void FreeSoundBank() {
  // The device may still be reading a block; it lets go of it first.
  SilenceDevice();
  for (int32_t k = 0; k < SoundSlotCount; ++k) {
    TSoundSlot& slot = Sound.SoundSlots[static_cast<size_t>(k)];
    if (slot.Size > 0) Audio().Forget(k);
    slot = TSoundSlot{};
  }
}

void StopSound() {
  Report("stop", -1);
  SilenceDevice();
}

void PlaySoundOnce(int32_t slot) {
  Report("once", slot);
  if (!Sound.SoundOn) {
    SilenceDevice();
    return;
  }
  if (!IsPlayable(slot)) return;
  SilenceDevice();
  Audio().Start(slot, false);
}

void PlaySoundIfIdle(int32_t slot) {
  Report("ifidle", slot);
  if (!Sound.SoundOn) {
    SilenceDevice();
    return;
  }
  if (!IsPlayable(slot)) return;
  if (Audio().IsPlaying()) return;
  Audio().Start(slot, false);
}

void PlaySoundLoop(int32_t slot) {
  Report("loop", slot);
  if (!Sound.SoundOn) {
    SilenceDevice();
    return;
  }
  if (!IsPlayable(slot)) return;
  SilenceDevice();
  Audio().Start(slot, true);
}

void SetSoundObserver(SoundObserver newObserver) { observer = std::move(newObserver); }

}  // namespace glimdra
