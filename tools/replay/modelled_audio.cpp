/*
 * Stands in for a sound device by counting time instead of making sound. Prepare works out how
 * many ticks a slot's WAVE image lasts, Start takes that count for the one block that can be
 * playing, and AdvanceTick runs it down until IsPlaying turns false. A new start replaces whatever
 * was playing, and a looping block lasts until Stop or the next Start.
 */
#include "modelled_audio.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace glimdra {

namespace {

constexpr int64_t kTicksPerSecond = 20;  // one tick is 50 ms

// Reads a little-endian number; the caller makes sure that four bytes are there. Each byte is
// widened before its shift, so the top one cannot run into a sign bit.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t Read16(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool HasTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < SoundSlotCount; }

}  // namespace

int64_t WaveDurationTicks(const std::vector<uint8_t>& wave) {
  if (wave.size() < 12 || !HasTag(wave, 0, "RIFF") || !HasTag(wave, 8, "WAVE")) return 0;
  uint64_t byteRate = 0;
  size_t at = 12;
  // `at` never passes the end, so this unsigned subtraction cannot wrap; the test of `next` below
  // keeps it so.
  while (wave.size() - at >= 8) {
    const uint32_t chunkSize = Read32(wave, at + 4);
    const size_t body = at + 8;
    const size_t available = wave.size() - body;
    if (HasTag(wave, at, "fmt ")) {
      if (chunkSize < 16 || available < 16) return 0;
      const uint64_t sampleRate = Read32(wave, body + 4);
      const uint64_t blockAlign = Read16(wave, body + 12);
      // A rate of 22050 with blocks of 2 bytes gives 44100 bytes a second.
      byteRate = sampleRate * blockAlign;
    } else if (HasTag(wave, at, "data")) {
      // The `fmt ` chunk has to come before the data, or there is no rate to divide by.
      if (byteRate == 0) return 0;
      // A data chunk cut short plays only the bytes that are there.
      const uint64_t bytes = std::min<uint64_t>(chunkSize, available);
      // Rounds up: at 22050 bytes a second, 1102 bytes last 1 tick and 1103 last 2.
      return static_cast<int64_t>((bytes * kTicksPerSecond + byteRate - 1) / byteRate);
    }
    // Chunks are padded to an even length.
    const uint64_t next = static_cast<uint64_t>(body) + chunkSize + (chunkSize & 1u);
    // Summed in 64 bits, so a huge chunk size is caught here rather than wrapping back into the
    // image.
    if (next > wave.size()) return 0;
    at = static_cast<size_t>(next);
  }
  return 0;
}

std::string SoundLine(int64_t tick, const char* way, int32_t slot) {
  std::string line = "{\"tick\":" + std::to_string(tick) + ",\"sound\":\"" + way + "\"";
  if (std::strcmp(way, "stop") != 0) line += ",\"slot\":" + std::to_string(slot);
  return line + "}";
}

ModelledAudio::ModelledAudio(std::ostream& out, std::function<int64_t()> currentTick)
    : out_(out), currentTick_(std::move(currentTick)) {}

void ModelledAudio::Prepare(int32_t slot, const std::vector<uint8_t>& wave) {
  if (ValidSlot(slot)) durations_[static_cast<size_t>(slot)] = WaveDurationTicks(wave);
}

void ModelledAudio::Forget(int32_t slot) {
  if (ValidSlot(slot)) durations_[static_cast<size_t>(slot)] = 0;
}

void ModelledAudio::Start(int32_t slot, bool loop) {
  out_ << "{\"tick\":" << currentTick_() << ",\"audio\":\"start\",\"slot\":" << slot
       << ",\"loop\":" << (loop ? "true" : "false") << "}\n";
  // A block the device could not read plays nothing, looping or not.
  remaining_ = ValidSlot(slot) ? durations_[static_cast<size_t>(slot)] : 0;
  looping_ = loop && remaining_ > 0;
}

void ModelledAudio::Stop() {
  out_ << "{\"tick\":" << currentTick_() << ",\"audio\":\"stop\"}\n";
  remaining_ = 0;
  looping_ = false;
}

bool ModelledAudio::IsPlaying() { return looping_ || remaining_ > 0; }

void ModelledAudio::AdvanceTick() {
  // A block of 3 ticks counts as playing until the third call; a looping one is not counted down.
  if (!looping_ && remaining_ > 0) --remaining_;
}

}  // namespace glimdra
