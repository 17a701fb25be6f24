#include "pack_check.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>

#include "game/game.h"
#include "gamedata/level_pack.h"
#include "gamedata/levels.h"
#include "plain_faults.h"
#include "replay_engine.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

// Each row is 20 characters, two for each of its ten cells: the first is the floor, the second
// what stands on it. "RbR1E " is thus floor with the start, floor with a 1, and the exit.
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
    // The pack is global, so the test's levels must be replaced or they would stay in use for the
    // next test.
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
  // The start is an island, and so is the exit's floor: every line of play
  // ends in a fall, which only the search can tell.
  const LevelText island =
      Level("Island", "0 01",
            {"Rb  R E             ", Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty});
  // Keys everywhere and an exit beside floor no one reaches: every set of keys
  // collected is a position of its own, far too many for a short budget.
  std::array<std::string, 10> keys;
  for (std::string& row : keys) row = "RkRkRkRkRkRkRkRk    ";
  keys[0] = "RbRkRkRkRkRkRkRk    ";
  keys[9] = "                R E ";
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
  EXPECT_EQ(levels::VerdictLine(none).rfind("2 Island: no route: every way ends in a fall (", 0), 0u)
      << levels::VerdictLine(none);
  // The figures are grouped in threes for reading.
  EXPECT_TRUE(
      std::regex_search(levels::VerdictLine(none),
                        std::regex(R"(\(\d{1,3}(,\d{3})* ticks, \d{1,3}(,\d{3})* positions searched\)$)")))
      << levels::VerdictLine(none);

  const levels::LevelVerdict open = levels::CheckLevel(3, 0.5);
  EXPECT_EQ(open.verdict, levels::Verdict::NotDecided) << levels::VerdictLine(open);
  EXPECT_EQ(levels::VerdictLine(open).rfind("3 Keys: not decided (budget of 0.5 s ran out after ", 0), 0u)
      << levels::VerdictLine(open);
  // The time is ample, the memory is not: the search stops at what it may
  // keep, long before the time is up.
  const levels::LevelVerdict full = levels::CheckLevel(3, 600, 16);
  EXPECT_EQ(full.verdict, levels::Verdict::NotDecided) << levels::VerdictLine(full);
  EXPECT_EQ(levels::VerdictLine(full).rfind("3 Keys: not decided (memory limit of 16 MB reached after ", 0),
            0u)
      << levels::VerdictLine(full);
}

// Rows of a 10 x 10 maze from the first few rows; the rest are holes.
std::array<std::string, 10> Rows(std::initializer_list<const char*> first) {
  std::array<std::string, 10> rows;
  // Rows the caller does not give stay holes.
  rows.fill(Empty);
  size_t r = 0;
  // Pads on the right, so "RbR" gets 17 spaces. The caller may give at most ten rows of at most 20
  // characters: a longer row would make the unsigned pad length wrap round, and an eleventh row
  // would be written past the array.
  for (const char* row : first) rows[r++] = std::string(row) + std::string(20 - std::string(row).size(), ' ');
  return rows;
}

// PlainFault takes the level itself, so this needs neither a pack in use nor the fixture's resets.
TEST(PlainFaultTest, OnlyWhatNoLineOfPlayCanChangeIsClaimed) {
  struct Case {
    const char* what;
    std::array<std::string, 10> rows;
    std::string fault;  // empty: left to the search
  };
  const std::string walledIn = "the exit can never be reached: no floor next to it";
  // Two characters make a cell, which matters when counting distances: in "RbJ   E" the pad is in
  // cell 2 and the exit in cell 4, two apart, while in "Jb    E" they are in cells 1 and 4, three
  // apart. The cases with an expected fault guard against missed claims, the others against
  // claiming too much.
  const Case cases[] = {
      {"no exit anywhere", Rows({"RbRRRR"}), "no exit"},
      {"switches never make an exit", Rows({"RbSRR"}), "no exit"},
      {"no start cell", Rows({"R R E"}), "no start"},
      {"holes all round the exit", Rows({"RbR   ", "    E ", "      "}), walledIn},
      {"floor beside an exit in the corner",
       Rows({"Rb", "  ", "", "", "", "", "", "", "", "                R E"}), ""},
      {"two exits, both walled in", Rows({"Rb    E", "", "  E"}),
       "no exit can ever be reached: none has floor next to it"},
      {"one of two exits has floor", Rows({"Rb    E", "", "  ERR"}), ""},
      {"unknown letters are holes", Rows({"RbXXE"}), walledIn},
      {"a gap may become a bridge", Rows({"RbGkG E"}), ""},
      {"crumbling floor is floor until trodden", Rows({"RbH E", "    H"}), ""},
      {"a jump pad two cells away jumps in", Rows({"RbJ   E"}), ""},
      {"a jump pad three cells away does not", Rows({"Jb    E"}), walledIn},
      {"a jump pad off the line does not", Rows({"Rb  E", "  J "}), walledIn},
      {"the start beside the exit, even over a hole", Rows({" bE"}), ""},
      {"the start on the exit", Rows({"Eb"}), ""},
      {"a start over a hole walks off while appearing", Rows({" bR E"}), ""},
      {"a rotor may carry the exit to floor", Rows({"RbF   E"}), ""},
      {"a switch may make floor beside the exit", Rows({"RbS   E"}), ""},
      {"a lift may carry the hero beside the exit", Rows({"RbL   E"}), ""},
  };
  for (const Case& c : cases) {
    LevelText level;
    level.Name = "Plain";
    level.Params = "0 20";
    level.Rows = c.rows;
    EXPECT_EQ(levels::PlainFault(level), c.fault) << c.what;
  }
}

TEST_F(PackCheckTest, APlainFaultIsTheVerdictWithoutASearch) {
  // The walled exit is in the third cell of the second row. The nearest floor, the second cell of
  // the first row, touches it only diagonally, which does not count.
  UseLevelPack({Level("Walled", "0 20", Rows({"RbR  ", "    E"})), Level("Open", "0 20", Rows({"RbR E"}))},
               "DATA\\pack-test.cfg");
  const levels::LevelVerdict walled = levels::CheckLevel(1, 5);
  EXPECT_EQ(walled.verdict, levels::Verdict::NoRoute);
  // No position was looked at, so the verdict came from the plain fault alone.
  EXPECT_EQ(walled.positions, 0);
  EXPECT_EQ(levels::VerdictLine(walled), "1 Walled: the exit can never be reached: no floor next to it");
  // A level without a plain fault in the same pack still gets its search.
  EXPECT_EQ(levels::CheckLevel(2, 5).verdict, levels::Verdict::Route);
}

}  // namespace
}  // namespace glimdra
