#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace soundgen {

namespace {

// Writes little-endian fields into a buffer sized beforehand. Growing the
// vector field by field made g++'s optimiser lose track of its capacity and
// report writes past it that could never happen; fixed positions leave it
// nothing to guess.
struct FieldWriter {
  std::vector<uint8_t>& out;
  size_t at = 0;

  void Put16(uint16_t value) {
    out[at++] = static_cast<uint8_t>(value);
    out[at++] = static_cast<uint8_t>(value >> 8);
  }
  void Put32(uint32_t value) {
    Put16(static_cast<uint16_t>(value));
    Put16(static_cast<uint16_t>(value >> 16));
  }
  void PutTag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(tag[i]);
  }
};

constexpr size_t kHeaderSize = 44;

}  // namespace

std::vector<uint8_t> EncodeWave(const Samples& samples) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBits = 16;
  constexpr uint16_t kBlockAlign = kChannels * kBits / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * kBlockAlign;
  std::vector<uint8_t> out(kHeaderSize + dataSize);
  FieldWriter w{out};
  w.PutTag("RIFF");
  w.Put32(36 + dataSize);
  w.PutTag("WAVE");
  w.PutTag("fmt ");
  w.Put32(16);
  w.Put16(1);  // PCM
  w.Put16(kChannels);
  w.Put32(kRate);
  w.Put32(kRate * kBlockAlign);
  w.Put16(kBlockAlign);
  w.Put16(kBits);
  w.PutTag("data");
  w.Put32(dataSize);
  for (float s : samples) {
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    w.Put16(static_cast<uint16_t>(static_cast<int16_t>(value)));
  }
  return out;
}

void AppendRecord(std::vector<uint8_t>& bank, const std::vector<uint8_t>& record) {
  const size_t start = bank.size();
  bank.resize(start + 4 + record.size());
  FieldWriter w{bank, start};
  w.Put32(static_cast<uint32_t>(record.size()));
  std::copy(record.begin(), record.end(), bank.begin() + static_cast<std::ptrdiff_t>(start + 4));
}

}  // namespace soundgen
