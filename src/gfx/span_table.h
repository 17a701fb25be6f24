// The opaque spans of a coded picture, found once at load time so that keyed
// drawing copies whole stretches instead of testing every byte for the key
// and for run marks.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/surface.h"

namespace glimdra {

struct OpaqueSpan {
  int32_t Start;   // first column
  int32_t Length;  // at least 1
};

struct SpanTable {
  const Surface* Source = nullptr;  // the picture the spans describe
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> RowFirst;  // Height + 1 entries: row r's spans are [RowFirst[r], RowFirst[r + 1])
  std::vector<OpaqueSpan> Spans;   // left to right within a row, never touching each other
};

// Walks every row of a coded picture from column 0 as the run-aware copies
// do, and records the maximal stretches of columns they would draw: a mark
// at column k with count n hides columns k..k+n, a mark whose count would lie
// past the row ends the row, and key pixels are transparent. The table is
// tied to the picture by its address and size only: a picture changed in
// place afterwards needs a new table.
std::shared_ptr<const SpanTable> BuildSpanTable(const Surface& picture);

}  // namespace glimdra
