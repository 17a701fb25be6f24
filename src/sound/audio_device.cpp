#include "sound/audio_device.h"

namespace glimdra {

namespace {

// Stands in until a real device is installed, so the game runs silently
// without a sound card and in every tool that does not care about sound.
class SilentAudio final : public AudioDevice {
 public:
  void Prepare(int32_t, const std::vector<uint8_t>&) override {}
  void Forget(int32_t) override {}
  void Start(int32_t, bool) override {}
  void Stop() override {}
  bool IsPlaying() override { return false; }
};

// Not in the module registry: the device is the process's (the sound card,
// or the replay tool's model of one), installed by the front end, and a
// snapshot's restore must leave it as it is (ResetAllModules puts the silent
// one back). The silent device holds nothing; it is not const only because a
// device's calls are not.
SilentAudio silentAudio;
AudioDevice* installed = &silentAudio;

}  // namespace

AudioDevice& Audio() { return *installed; }

void SetAudioDevice(AudioDevice* device) { installed = device ? device : &silentAudio; }

}  // namespace glimdra
