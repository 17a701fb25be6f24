#include "wave_file.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> EncodeWave(const Samples& samples) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBits = 16;
  constexpr uint16_t kBlockAlign = kChannels * kBits / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size()) * kBlockAlign;
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, kRate);
  Put32(out, kRate * kBlockAlign);
  Put16(out, kBlockAlign);
  Put16(out, kBits);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float s : samples) {
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
  }
  return out;
}

void AppendRecord(std::vector<uint8_t>& bank, const std::vector<uint8_t>& record) {
  Put32(bank, static_cast<uint32_t>(record.size()));
  bank.insert(bank.end(), record.begin(), record.end());
}

}  // namespace soundgen
