// The replay tool's audio device: prints every start and stop that reaches
// it and plays each block for its WAVE duration counted in 50 ms ticks, so
// that "is a sound playing" has the same answer on every run.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra {

// Ticks of 50 ms that a RIFF WAVE image plays for, rounded up; 0 when the
// image is not a WAVE the device could play.
int64_t WaveDurationTicks(const std::vector<uint8_t>& wave);

// {"tick":T,"sound":"once","slot":N}; "stop" carries no slot.
std::string SoundLine(int64_t tick, const char* way, int32_t slot);

class ModelledAudio final : public AudioDevice {
 public:
  ModelledAudio(std::ostream& out, std::function<int64_t()> currentTick);

  void Prepare(int32_t slot, const std::vector<uint8_t>& wave) override;
  void Forget(int32_t slot) override;
  void Start(int32_t slot, bool loop) override;
  void Stop() override;
  bool IsPlaying() override;

  // Called once after every timer firing: the playing block moves on 50 ms.
  void AdvanceTick();

 private:
  std::ostream& out_;
  std::function<int64_t()> currentTick_;
  std::array<int64_t, SoundSlotCount> durations_{};
  int64_t remaining_ = 0;
  bool looping_ = false;
};

}  // namespace glimdra
