/*
 * Checks the built-in level table twice over: as raw strings, and as the global Levels holds it
 * after LoadLevel. Most tests set Levels.LevelNo, call LoadLevel, then read names, limits and
 * cells back from Levels, so the number has to be set before the call. Cells are addressed column
 * first, then row, both counted from 1.
 */
#include "gamedata/levels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamedata/maze_kinds.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

class LevelsTest : public ::testing::Test {
 protected:
  // Levels is global and outlives a test: a Saved of 9 carried over, for instance, would hide the
  // friend from the next one.
  void SetUp() override { testing::ResetAllModules(); }
};

TEST_F(LevelsTest, EveryRowIsTwentyCharactersAndParametersAreFourLong) {
  for (int32_t level = 1; level <= LevelCount; ++level) {
    // Each level takes 12 strings, with the parameters at base + 1 and the ten rows from base + 2.
    // Level 9 has base 96 and its last row at 107, which puts the end mark at 108.
    const int32_t base = 12 * (level - 1);
    EXPECT_EQ(std::strlen(LevelTable[base + 1]), 4u) << "level " << level;
    for (int32_t row = 1; row <= 10; ++row) {
      EXPECT_EQ(std::strlen(LevelTable[base + 1 + row]), 20u) << "level " << level << " row " << row;
    }
  }
  EXPECT_STREQ(LevelTable[108], "END");
}

struct LevelFacts {
  int32_t level;
  const char* name;
  int32_t style;
  int32_t time;
  int32_t startCol;
  int32_t startRow;
};

TEST_F(LevelsTest, EachLevelHasItsNameStyleTimeAndOneStartCell) {
  const LevelFacts facts[] = {
      {1, "Start", 0, 30, 6, 6},         {2, "Bridge", 0, 30, 1, 1},      {3, "80 days", 0, 30, 1, 1},
      {4, "time to jump", 0, 30, 1, 10}, {5, "Dark Room", 0, 15, 10, 10}, {6, "Sea snake", 2, 15, 1, 10},
      {7, "Hidden Way", 3, 15, 5, 5},    {8, "Wheaty", 0, 30, 10, 9},     {9, "Magic Room", 3, 30, 1, 1},
  };
  for (const LevelFacts& f : facts) {
    // Start cells left over from another level must not pass for this one's.
    Levels.StartCol = 0;
    Levels.StartRow = 0;
    Levels.LevelNo = f.level;
    // Any value but zero will do; it shows that loading restarts the count.
    Levels.LevelTicks = 77;
    LoadLevel();
    EXPECT_EQ(Levels.LevelName, f.name);
    EXPECT_EQ(Levels.FloorStyle, f.style) << f.name;
    EXPECT_EQ(Levels.TimeLimit, f.time) << f.name;
    EXPECT_EQ(Levels.StartCol, f.startCol) << f.name;
    EXPECT_EQ(Levels.StartRow, f.startRow) << f.name;
    // The start mark stands where an item letter would, and must not be decoded as an item.
    EXPECT_EQ(Levels.Items(f.startCol, f.startRow), itNone) << f.name;
    EXPECT_EQ(Levels.LevelTicks, 0);
    int starts = 0;
    for (int32_t r = 1; r <= 10; ++r) {
      const std::string row = LevelTable[12 * (f.level - 1) + 1 + r];
      // Column c owns characters 2c - 2 and 2c - 1, floor first and item second, so column 6 is
      // looked up at index 11. Counting over the whole grid also finds a second start, which
      // StartCol and StartRow could not show.
      for (int32_t c = 1; c <= 10; ++c) starts += row[2 * c - 1] == 'b';
    }
    EXPECT_EQ(starts, 1) << f.name;
  }
}

TEST_F(LevelsTest, LevelNumberIsClampedAndStoredBack) {
  Levels.LevelNo = 0;
  LoadLevel();
  EXPECT_EQ(Levels.LevelNo, 1);
  EXPECT_EQ(Levels.LevelName, "Start");
  Levels.LevelNo = 10;
  LoadLevel();
  EXPECT_EQ(Levels.LevelNo, 9);
  EXPECT_EQ(Levels.LevelName, "Magic Room");
}

TEST_F(LevelsTest, DecodesKindsByColumnAndRow) {
  Levels.LevelNo = 8;
  LoadLevel();
  EXPECT_EQ(Levels.Floor(1, 1), fkJump);
  EXPECT_EQ(Levels.Items(1, 1), itHeart);
  EXPECT_EQ(Levels.Floor(10, 1), fkExit);
  EXPECT_EQ(Levels.Floor(7, 5), fkGap);
  EXPECT_EQ(Levels.Items(7, 5), itKey);
  EXPECT_EQ(Levels.Floor(5, 8), fkBridge);
  EXPECT_EQ(Levels.Floor(8, 10), fkSwitch);
  EXPECT_EQ(Levels.Floor(9, 10), fkRotor);
  EXPECT_EQ(Levels.Items(10, 2), itClock);
  EXPECT_EQ(Levels.Items(1, 2), itTreasure1);
  EXPECT_EQ(Levels.Items(1, 3), itTreasure2);
  // A hole can carry an item: row 9 column 7 is " h".
  EXPECT_EQ(Levels.Floor(7, 9), fkHole);
  EXPECT_EQ(Levels.Items(7, 9), itHeart);
  Levels.LevelNo = 7;
  LoadLevel();
  EXPECT_EQ(Levels.Floor(1, 1), fkCrumble);
  EXPECT_EQ(Levels.Floor(2, 1), fkLift);
  EXPECT_EQ(Levels.Floor(3, 1), fkHole);
  EXPECT_EQ(Levels.Floor(5, 1), fkInvisible);
  Levels.LevelNo = 9;
  LoadLevel();
  EXPECT_EQ(Levels.Floor(1, 1), fkPortal);
  EXPECT_EQ(Levels.Floor(2, 1), fkFloor);
}

TEST_F(LevelsTest, FriendOnlyWhileFewerThanNineAreSaved) {
  Levels.LevelNo = 8;
  Levels.Saved = 8;
  LoadLevel();
  EXPECT_EQ(Levels.Items(10, 1), itFriend);
  // At nine saved the friend's cell loses its item but keeps its floor.
  Levels.Saved = 9;
  LoadLevel();
  EXPECT_EQ(Levels.Items(10, 1), itNone);
  EXPECT_EQ(Levels.Floor(10, 1), fkExit);
}

TEST_F(LevelsTest, LoadingReplacesEveryCell) {
  Levels.LevelNo = 3;
  // Fillers that differ from the hole and the missing item at (5, 5) prove that empty cells are
  // written too, not skipped.
  Levels.Floor.Fill(fkExit);
  Levels.Items.Fill(itClock);
  LoadLevel();
  EXPECT_EQ(Levels.Floor(5, 5), fkHole);
  EXPECT_EQ(Levels.Items(5, 5), itNone);
  EXPECT_EQ(Levels.Floor(4, 1), fkExit);
  EXPECT_EQ(Levels.Items(4, 1), itHeart);
}

}  // namespace
}  // namespace glimdra
