// The sound unit: 33 numbered slots loaded from the sound bank, played in
// three ways on one channel, all gated by the SoundOn switch.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/game_path.h"
#include "sound/sound_slots.h"

namespace glimdra {

constexpr int32_t SoundSlotCount = 33;

struct TSoundSlot {
  std::vector<uint8_t> Block;  // a RIFF WAVE image, empty for an empty slot
  int32_t Size = 0;            // playable when above 0
};

struct SoundUnit {
  std::array<TSoundSlot, SoundSlotCount> SoundSlots;
  bool SoundOn = false;
  std::string BankProblem;  // see SoundBankProblem()
};
extern SoundUnit Sound;

// Module initialisation: empties every slot and loads "data/one.sf" from
// `folders`.
void InitSoundUnit(const GameFolders& folders);

void LoadSoundBank(const GameFolders& folders);
// Why the last LoadSoundBank found no bank ("cannot read 'DATA/one.sf': No
// such file or directory"), or empty. The game plays on in silence.
const std::string& SoundBankProblem();
void LoadSoundBankFromMemory(const uint8_t* data, size_t size);
void FreeSoundBank();
void StopSound();
void PlaySoundOnce(int32_t slot);
void PlaySoundIfIdle(int32_t slot);
void PlaySoundLoop(int32_t slot);

// Every call of the operations above is reported here as it happens ("once",
// "ifidle", "loop" with the slot; "stop" with slot -1). The replay tool
// prints them; the game itself installs nothing.
using SoundObserver = std::function<void(const char* way, int32_t slot)>;
void SetSoundObserver(SoundObserver observer);

}  // namespace glimdra
