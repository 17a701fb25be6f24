// The parameters "S TT" as the game, the pack reader and the editor share
// them: what has the form, and every style and limit read back as written.
#include "gamedata/level_params.h"

#include <gtest/gtest.h>

namespace glimdra {
namespace {

TEST(LevelParamsTest, OnlyADigitASpaceAndTwoDigitsHaveTheForm) {
  for (const char* good : {"0 30", "9 99", "3 00", "5 01"}) EXPECT_TRUE(IsLevelParamsText(good)) << good;
  for (const char* bad : {"", "0 3", "0 300", "030 ", "0-30", "a 30", "0 3x", " 030", "0  30", "0\t30"})
    EXPECT_FALSE(IsLevelParamsText(bad)) << '"' << bad << '"';
}

TEST(LevelParamsTest, EveryStyleAndLimitReadsBackAsWritten) {
  for (int32_t style = 0; style <= 9; ++style) {
    for (int32_t limit = 0; limit <= 99; ++limit) {
      const std::string text = LevelParamsText({style, limit});
      ASSERT_TRUE(IsLevelParamsText(text)) << text;
      const LevelParams back = ReadLevelParams(text);
      EXPECT_EQ(back.FloorStyle, style) << text;
      EXPECT_EQ(back.TimeLimit, limit) << text;
    }
  }
  EXPECT_EQ(LevelParamsText({7, 5}), "7 05");
}

}  // namespace
}  // namespace glimdra
