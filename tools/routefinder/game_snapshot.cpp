#include "game_snapshot.h"

#include <algorithm>
#include <cstring>

namespace glimdra::routes {

GameSnapshot CaptureGame() { return GameSnapshot{PlayModules()}; }

void RestoreGame(const GameSnapshot& s) { PlayModules() = s.modules; }

namespace {

template <typename T>
void Append(std::string& key, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

}  // namespace

std::string PlayKey(const GameSnapshot& s, bool withRandom, bool withItems, bool playOnly) {
  std::string key;
  key.reserve(2 * MazeSize * MazeSize + 64);
  const HeroUnit& h = s.Hero();
  // The last direction only aims switches, and a maze without a switch never
  // gets one back: only a switch changes a tile into another kind.
  int32_t lastDirection = h.LastDirection;
  if (playOnly && std::find(s.Levels().Floor.Cells.begin(), s.Levels().Floor.Cells.end(), fkSwitch) ==
                      s.Levels().Floor.Cells.end())
    lastDirection = dirNone;
  for (int32_t v : {h.PlayerCol, h.PlayerRow, h.TargetCol, h.TargetRow, h.Direction, lastDirection, h.Action,
                    h.ActionStep, s.Levels().LevelTicks, s.Levels().AnimTicks % 2, s.Game().GameState})
    Append(key, v);
  // Cells hold small kinds, one byte each is enough.
  for (int32_t v : s.Levels().Floor.Cells) key.push_back(static_cast<char>(v));
  if (withItems) {
    for (int32_t v : s.Levels().Items.Cells) {
      const bool changesPlay = v == itKey || v == itClock;
      key.push_back(static_cast<char>(!playOnly || changesPlay ? v : itNone));
    }
  }
  if (withRandom) Append(key, s.Seed());
  return key;
}

}  // namespace glimdra::routes
