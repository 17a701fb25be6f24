/*
 * Keeps one byte per virtual-key code, set and cleared by key events and read by the queries;
 * codes out of range are ignored on writing and read as up.
 */
#include "base/key_array.h"

#include <cstddef>

namespace glimdra {

std::array<uint8_t, 256> KeyArray{};

namespace {
// Checked before each cast to an index, since a negative code would become a huge one.
bool InRange(int32_t key) { return key >= 1 && key <= 255; }
}  // namespace

void KeyDown(int32_t key) {
  if (InRange(key)) KeyArray[static_cast<std::size_t>(key)] = 1;
}

void KeyUp(int32_t key) {
  if (InRange(key)) KeyArray[static_cast<std::size_t>(key)] = 0;
}

bool IsKeyDown(int32_t key) { return InRange(key) && KeyArray[static_cast<std::size_t>(key)] == 1; }

bool AnyKeyDown() {
  for (int32_t key = 1; key <= 255; ++key)
    if (KeyArray[static_cast<std::size_t>(key)] == 1) return true;
  return false;
}

void ClearKeys() { KeyArray.fill(0); }

}  // namespace glimdra
