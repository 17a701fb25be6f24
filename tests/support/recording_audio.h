// An audio device that writes down what reaches it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sound/audio_device.h"

namespace glimdra::testing {

// Records what reaches the audio device, as text: "start 5", "loop 20",
// "stop". Plays every started sound for `playTicks` calls of Advance().
class RecordingAudio final : public AudioDevice {
 public:
  void Prepare(int32_t slot, const std::vector<uint8_t>& wave) override;
  void Forget(int32_t slot) override;
  void Start(int32_t slot, bool loop) override;
  void Stop() override;
  bool IsPlaying() override;
  void Advance();
  std::vector<std::string> events;
  int playTicks = 3;

 private:
  int remaining_ = 0;
  bool looping_ = false;
};

}  // namespace glimdra::testing
