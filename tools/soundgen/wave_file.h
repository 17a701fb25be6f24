// The two file formats the generator writes: a RIFF WAVE image (22050 Hz,
// 16-bit, mono) and the sound bank, a plain run of size-prefixed records.
#pragma once
#include <cstdint>
#include <vector>

#include "synth.h"

namespace soundgen {

// Samples are clamped to -1..1 and rounded to 16 bits.
std::vector<uint8_t> EncodeWave(const Samples& samples);

// Appends one record: a signed 32-bit little-endian size, then the bytes.
void AppendRecord(std::vector<uint8_t>& bank, const std::vector<uint8_t>& record);

}  // namespace soundgen
