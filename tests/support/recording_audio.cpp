/*
 * Logs each Start and Stop as text and imitates playing time with a countdown that Advance lowers,
 * so tests need no clock.
 */
#include "support/recording_audio.h"

namespace glimdra::testing {

void RecordingAudio::Prepare(int32_t, const std::vector<uint8_t>&) {}
void RecordingAudio::Forget(int32_t) {}

void RecordingAudio::Start(int32_t slot, bool loop) {
  events.push_back((loop ? "loop " : "start ") + std::to_string(slot));
  remaining_ = playTicks;
  looping_ = loop;
}

void RecordingAudio::Stop() {
  events.push_back("stop");
  remaining_ = 0;
  looping_ = false;
}

// A loop still counts as playing once its countdown reaches 0.
bool RecordingAudio::IsPlaying() { return looping_ || remaining_ > 0; }

void RecordingAudio::Advance() {
  if (remaining_ > 0) --remaining_;
}

}  // namespace glimdra::testing
