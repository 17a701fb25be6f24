// The level pack reader and what follows a pack it accepts: whatever it takes must
// write back to a text that reads as the same levels (without its comments),
// to the very text it was (with them), and in another order to the levels
// in that order; every accepted
// level must load with its start cell inside the maze.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gamedata/level_pack.h"
#include "gamedata/levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const glimdra::PackReadResult result = glimdra::ReadLevelPack(text);
  (void)result.Report("fuzz");
  if (!result.Ok()) {
    if (!result.Levels.empty()) std::abort();
    return 0;
  }
  if (result.Levels.empty() || result.Levels.size() > 99) std::abort();
  const glimdra::PackReadResult again = glimdra::ReadLevelPack(glimdra::WriteLevelPack(result.Levels));
  if (!again.Ok() || !(again.Levels == result.Levels)) std::abort();
  // Written back with the author's own text around the levels, as the editor
  // saves it, the pack is the text it was, byte for byte.
  if (glimdra::WriteLevelPack(result.Levels, &result.Frame) != text) std::abort();
  // The levels in another order, as the editor moves them, still read as
  // the same levels: each keeps its lines apart from the next.
  std::vector<glimdra::LevelText> reversed(result.Levels.rbegin(), result.Levels.rend());
  const glimdra::PackReadResult moved =
      glimdra::ReadLevelPack(glimdra::WriteLevelPack(reversed, &result.Frame));
  if (!moved.Ok() || !(moved.Levels == reversed)) std::abort();
  glimdra::UseLevelPack(result.Levels, "DATA\\pack-fuzz.cfg");
  for (int32_t level = 1; level <= glimdra::PlayableLevelCount(); ++level) {
    glimdra::Levels.LevelNo = level;
    glimdra::Levels.StartCol = 0;
    glimdra::LoadLevel();
    if (!glimdra::Grid::Inside(glimdra::Levels.StartCol, glimdra::Levels.StartRow)) std::abort();
    if (glimdra::Levels.TimeLimit < 1) std::abort();
  }
  glimdra::UseLevelPack({}, "");
  return 0;
}
