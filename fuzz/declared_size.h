// How many pixels a BMP's headers say its picture holds, read the way the
// sheet reader reads them (the 12-byte core header's 16-bit sizes, or the
// info header's 32-bit ones, negative heights for top-down rows); 0 when
// the headers are not there.
//
// The fuzz targets pass over pictures above a budget: an RLE picture may
// declare up to 64 million pixels (the reader's own limit) in a few bytes,
// and allocating, scanning and drawing them took up to two seconds a run
// under the sanitizers, for code that does the same at every size. The
// readers' unit tests cover the limit itself. A fuzzer's input of 1 KB holds
// no more than a thousand pixels uncompressed, so only RLE pictures reach
// these budgets, and 65,536 pixels leave every escape of RLE to reach.
#pragma once
#include <cstddef>
#include <cstdint>

namespace glimdra::fuzzing {

constexpr uint64_t ReadingBudgetPixels = uint64_t{1} << 16;
constexpr uint64_t DrawingBudgetPixels = uint64_t{1} << 20;

inline uint64_t DeclaredPixels(const uint8_t* data, size_t size) {
  auto u16 = [data](size_t at) { return static_cast<uint64_t>(data[at] | data[at + 1] << 8); };
  auto i32 = [data](size_t at) {
    const auto bits = static_cast<uint32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16) |
                      static_cast<uint32_t>(data[at + 3]) << 24;
    const auto value = static_cast<int64_t>(static_cast<int32_t>(bits));
    return static_cast<uint64_t>(value < 0 ? -value : value);
  };
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return 0;
  if (u16(14) == 12 && u16(16) == 0) return u16(18) * u16(20);
  return i32(18) * i32(22);
}

}  // namespace glimdra::fuzzing
