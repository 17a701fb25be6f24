// A fake audio device for the sound tests that keeps a ledger of every call,
// Prepare and Forget included, in the order they arrive.
#pragma once
#include <string>
#include <vector>

#include "sound/audio_device.h"

namespace glimdra::testing {

class LedgerAudio final : public AudioDevice {
 public:
  void Prepare(int32_t slot, const std::vector<uint8_t>& wave) override {
    calls.push_back("prepare " + std::to_string(slot) + " " + std::to_string(wave.size()));
  }
  void Forget(int32_t slot) override { calls.push_back("forget " + std::to_string(slot)); }
  void Start(int32_t slot, bool loop) override {
    calls.push_back((loop ? "loop " : "start ") + std::to_string(slot));
    playing = true;
  }
  void Stop() override {
    calls.push_back("stop");
    playing = false;
  }
  bool IsPlaying() override { return playing; }

  std::vector<std::string> calls;
  bool playing = false;
};

}  // namespace glimdra::testing
