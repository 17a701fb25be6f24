#include "pack_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/game.h"
#include "gamedata/level_pack.h"
#include "gamedata/levels.h"
#include "replay_engine.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

LevelText Level(const std::string& name, const std::string& params, std::array<std::string, 10> rows) {
  LevelText level;
  level.Name = name;
  level.Params = params;
  level.Rows = std::move(rows);
  return level;
}

const std::string Empty(20, ' ');

class PackCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
  void TearDown() override {
    UseLevelPack({}, "");
    testing::ResetAllModules();
  }
  testing::TempFolder folder_;
};

TEST_F(PackCheckTest, TheCheckerTellsWinnableUnwinnableAndUndecidedLevelsApart) {
  // Won by walking right; the route's script replays to the win.
  const LevelText winnable =
      Level("Walk", "0 20",
            {"RbR1E               ", Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty});
  // The start is an island: every line of play ends in a fall.
  const LevelText island =
      Level("Island", "0 01",
            {"Rb  E               ", Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty});
  // Keys everywhere and an exit no one reaches: every set of collected keys
  // is a position of its own, far too many for a short budget.
  std::array<std::string, 10> keys;
  for (std::string& row : keys) row = "RkRkRkRkRkRkRkRk    ";
  keys[0] = "RbRkRkRkRkRkRkRk    ";
  keys[9] = "                  E ";
  const LevelText tooHard = Level("Keys", "0 99", keys);
  UseLevelPack({winnable, island, tooHard}, "DATA\\pack-test.cfg");

  const levels::LevelVerdict won = levels::CheckLevel(1, 5);
  EXPECT_EQ(won.verdict, levels::Verdict::Route);
  EXPECT_EQ(won.name, "Walk");
  EXPECT_GT(won.ticks, 0);
  EXPECT_GT(won.score, 0);
  EXPECT_EQ(
      levels::VerdictLine(won).rfind("1 Walk: route, " + std::to_string(won.ticks) + " ticks, score ", 0), 0u)
      << levels::VerdictLine(won);
  std::stringstream script;
  for (const std::string& line : won.script) script << line << "\n";
  script << "state\n";
  {
    std::ostringstream out;
    std::ostringstream err;
    replay::ReplayEngine engine(out);
    EXPECT_EQ(engine.RunScript(script, err), 0) << err.str();
    // The practice game of the pack's first level ends at the menu.
    EXPECT_EQ(Game.GameState, gsMenu);
    EXPECT_EQ(Levels.LevelNo, 2);
  }

  const levels::LevelVerdict none = levels::CheckLevel(2, 5);
  EXPECT_EQ(none.verdict, levels::Verdict::NoRoute) << levels::VerdictLine(none);
  EXPECT_EQ(
      levels::VerdictLine(none).rfind("2 Island: no route (every line of play ends in a fall within ", 0), 0u)
      << levels::VerdictLine(none);

  const levels::LevelVerdict open = levels::CheckLevel(3, 0.5);
  EXPECT_EQ(open.verdict, levels::Verdict::NotDecided) << levels::VerdictLine(open);
  EXPECT_EQ(levels::VerdictLine(open).rfind("3 Keys: not decided (budget of 0.5 s ran out after ", 0), 0u)
      << levels::VerdictLine(open);
}

}  // namespace
}  // namespace glimdra
