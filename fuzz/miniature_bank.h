// A sound bank as small as a seed should be: every slot of the real bank
// keeps its place and the time the modelled device plays it for, but its
// WAVE image holds one byte a tick (a rate of 20 bytes a second).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modelled_audio.h"

namespace glimdra::fuzzing {

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline std::vector<uint8_t> MiniatureWave(uint32_t ticks) {
  std::vector<uint8_t> wave;
  const auto tag = [&wave](const char* name) { wave.insert(wave.end(), name, name + 4); };
  tag("RIFF");
  PutLe(wave, 36 + ticks, 4);
  tag("WAVE");
  tag("fmt ");
  PutLe(wave, 16, 4);
  PutLe(wave, 1, 2);   // plain samples
  PutLe(wave, 1, 2);   // one channel
  PutLe(wave, 20, 4);  // samples a second
  PutLe(wave, 20, 4);  // bytes a second
  PutLe(wave, 1, 2);   // bytes a sample
  PutLe(wave, 8, 2);   // bits a sample
  tag("data");
  PutLe(wave, ticks, 4);
  wave.insert(wave.end(), ticks, 128);
  return wave;
}

// The records of `bank` (the sound bank file's bytes) with every WAVE image
// made miniature; at most `records` records, and at most `maxTicks` bytes of
// sound a record when the time it plays does not matter.
inline std::vector<uint8_t> MiniatureBank(const std::vector<uint8_t>& bank, int32_t records = SoundSlotCount,
                                          int64_t maxTicks = INT32_MAX) {
  std::vector<uint8_t> out;
  size_t at = 0;
  for (int32_t k = 0; k < records && bank.size() - at >= 4; ++k) {
    const uint8_t* field = bank.data() + at;
    const uint32_t size = static_cast<uint32_t>(field[0]) | static_cast<uint32_t>(field[1]) << 8 |
                          static_cast<uint32_t>(field[2]) << 16 | static_cast<uint32_t>(field[3]) << 24;
    at += 4;
    if (size > bank.size() - at) break;
    const std::vector<uint8_t> wave(bank.begin() + static_cast<std::ptrdiff_t>(at),
                                    bank.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    const std::vector<uint8_t> small =
        size == 0 ? std::vector<uint8_t>{}
                  : MiniatureWave(static_cast<uint32_t>(std::min(WaveDurationTicks(wave), maxTicks)));
    PutLe(out, static_cast<uint32_t>(small.size()), 4);
    out.insert(out.end(), small.begin(), small.end());
  }
  return out;
}

}  // namespace glimdra::fuzzing
