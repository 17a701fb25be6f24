// A small open maze for rules tests: every cell plain floor, the hero idle on
// a cell of the test's choice, sounds recorded with the tick they came in.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/key_array.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "sound/sound.h"
#include "support/test_support.h"

namespace glimdra {

class MazeTest : public ::testing::Test {
 public:
  void SetUp() override {
    testing::ResetAllModules();
    sounds.clear();
    tick = 0;
    Levels.Floor.Fill(fkFloor);
    Levels.Items.Fill(itNone);
    Levels.TimeLimit = 30;
    Levels.LevelNo = 1;
    Game.GameState = gsPlay;
    Game.Lives = 5;
    Place(5, 5);
    SetSoundObserver([this](const char* way, int32_t slot) {
      sounds.push_back({std::string(way), slot, tick});
    });
  }
  void TearDown() override { SetSoundObserver({}); }

  static void Place(int32_t col, int32_t row) {
    Hero.PlayerCol = Hero.TargetCol = col;
    Hero.PlayerRow = Hero.TargetRow = row;
    Hero.Action = acIdle;
    Hero.ActionStep = 0;
    Hero.Direction = dirNone;
  }

  // One play tick as the dispatcher runs it: the counters first.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++tick;
      ++Levels.AnimTicks;
      ++Levels.LevelTicks;
      PlayTick();
    }
  }

  // Ticks until the hero is back under key control, at most `limit` ticks.
  int TickUntilIdle(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Tick();
      if (Hero.Action == acIdle) return i;
    }
    return -1;
  }

  // Ticks in which slot `slot` was played with PlaySoundOnce.
  std::vector<int> TicksOf(int32_t slot) const {
    std::vector<int> ticks;
    for (const Played& p : sounds)
      if (p.way == "once" && p.slot == slot) ticks.push_back(p.tick);
    return ticks;
  }

  struct Played {
    std::string way;
    int32_t slot;
    int tick;
  };
  std::vector<Played> sounds;
  int tick = 0;
};

}  // namespace glimdra
