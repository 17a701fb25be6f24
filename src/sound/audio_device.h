// The one audio channel the game plays on. The windowed program puts a real
// mixer behind it, the replay tool a model that counts ticks, tests a fake.
#pragma once
#include <cstdint>
#include <vector>

namespace glimdra {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Called once per slot when the bank is loaded, so that a device can decode
  // the WAVE image up front. A block it cannot decode simply stays silent.
  virtual void Prepare(int32_t slot, const std::vector<uint8_t>& wave) = 0;
  // Called before a slot's block is freed.
  virtual void Forget(int32_t slot) = 0;
  // Starts a slot from its beginning, cutting off whatever plays.
  virtual void Start(int32_t slot, bool loop) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() = 0;
};

// The installed device; a silent device until one is installed.
AudioDevice& Audio();
void SetAudioDevice(AudioDevice* device);  // nullptr restores the silent one

}  // namespace glimdra
