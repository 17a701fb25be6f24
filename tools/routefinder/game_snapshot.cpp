#include "game_snapshot.h"

#include <cstring>

#include "shell/key_array.h"
#include "shell/random.h"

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

std::string PlayKey(const GameSnapshot& s, bool withRandom, bool withItems) {
  std::string key;
  key.reserve(2 * MazeSize * MazeSize + 64);
  const HeroUnit& h = s.hero;
  for (int32_t v : {h.PlayerCol, h.PlayerRow, h.TargetCol, h.TargetRow, h.Direction, h.LastDirection,
                    h.Action, h.ActionStep, s.levels.LevelTicks, s.levels.AnimTicks % 2, s.game.GameState})
    Append(key, v);
  // Cells hold small kinds, one byte each is enough.
  for (int32_t v : s.levels.Floor.Cells) key.push_back(static_cast<char>(v));
  if (withItems)
    for (int32_t v : s.levels.Items.Cells) key.push_back(static_cast<char>(v));
  if (withRandom) Append(key, s.seed);
  return key;
}

}  // namespace glimdra::routes
