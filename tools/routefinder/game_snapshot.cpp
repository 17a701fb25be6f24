#include "game_snapshot.h"

#include <algorithm>
#include <cstring>

#include "base/key_array.h"
#include "base/random.h"

namespace glimdra::routes {

GameSnapshot CaptureGame() {
  GameSnapshot s;
  s.game = Game;
  s.hero = Hero;
  s.playfield = Playfield;
  s.slide = Slide;
  s.levels = Levels;
  s.keys = KeyArray;
  s.seed = RandSeed;
  return s;
}

void RestoreGame(const GameSnapshot& s) {
  Game = s.game;
  Hero = s.hero;
  Playfield = s.playfield;
  Slide = s.slide;
  Levels = s.levels;
  KeyArray = s.keys;
  RandSeed = s.seed;
}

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
  const HeroUnit& h = s.hero;
  // The last direction only aims switches, and a maze without a switch never
  // gets one back: only a switch changes a tile into another kind.
  int32_t lastDirection = h.LastDirection;
  if (playOnly && std::find(s.levels.Floor.Cells.begin(), s.levels.Floor.Cells.end(), fkSwitch) ==
                      s.levels.Floor.Cells.end())
    lastDirection = dirNone;
  for (int32_t v : {h.PlayerCol, h.PlayerRow, h.TargetCol, h.TargetRow, h.Direction, lastDirection, h.Action,
                    h.ActionStep, s.levels.LevelTicks, s.levels.AnimTicks % 2, s.game.GameState})
    Append(key, v);
  // Cells hold small kinds, one byte each is enough.
  for (int32_t v : s.levels.Floor.Cells) key.push_back(static_cast<char>(v));
  if (withItems) {
    for (int32_t v : s.levels.Items.Cells) {
      const bool changesPlay = v == itKey || v == itClock;
      key.push_back(static_cast<char>(!playOnly || changesPlay ? v : itNone));
    }
  }
  if (withRandom) Append(key, s.seed);
  return key;
}

}  // namespace glimdra::routes
