// The audio device of the windowed program: SDL2_mixer playing the bank's
// WAVE images on a single mixer channel, so at most one sound is audible.
#pragma once
#include <array>

#include "sound/audio_device.h"
#include "sound/sound.h"

struct Mix_Chunk;

namespace glimdra {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the mixer; without a usable sound card the device stays silent.
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void Prepare(int32_t slot, const std::vector<uint8_t>& wave) override;
  void Forget(int32_t slot) override;
  void Start(int32_t slot, bool loop) override;
  void Stop() override;
  bool IsPlaying() override;

  bool IsOpen() const { return open_; }
  // The volume of the game's channel, 0 to 100 (100 is SDL_mixer's full).
  void SetVolume(int32_t percent);

 private:
  bool open_ = false;
  bool ownsSubsystem_ = false;
  std::array<Mix_Chunk*, SoundSlotCount> chunks_{};
};

}  // namespace glimdra
