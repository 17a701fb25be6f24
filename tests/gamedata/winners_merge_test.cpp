// Two copies of the game saving the Best Players: the table on disk, this
// run's table and the winners this run added make the table that is saved.
#include "gamedata/winners_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimdra {
namespace {

// The score of the row "rN" of a table that gives no row of its own there.
int64_t RowScore(int32_t rank) { return 1000 - 100 * static_cast<int64_t>(rank); }

// Shown rows 1..9 from the entries given, then "r2".."r9"; entry 10 the spare.
SavedSettings Table(std::vector<TWinner> rows, TWinner spare, bool soundOn) {
  SavedSettings saved;
  saved.SoundOn = soundOn;
  for (int32_t i = 1; i < WinnerEntries; ++i) {
    saved.Table[i] = i <= static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(i - 1)]
                                                            : TWinner{"r" + std::to_string(i), RowScore(i)};
  }
  saved.Table[WinnerEntries] = spare;
  return saved;
}

// "name score" for each of entries 1..10, readable when a case fails.
std::vector<std::string> Rows(const SavedSettings& saved) {
  std::vector<std::string> rows;
  for (int32_t i = 1; i <= WinnerEntries; ++i)
    rows.push_back(saved.Table[i].Name + " " + std::to_string(saved.Table[i].Score));
  return rows;
}

// Rows written "name score" and split by '|'; a bare "rN" is that row of
// Table() with its own score.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(start, end - start);
    if (row.find(' ') == std::string::npos) row += " " + std::to_string(RowScore(std::stoi(row.substr(1))));
    rows.push_back(row);
    start = end + 1;
  }
  return rows;
}

TEST(WinnersMergeTest, TheRunsWinnersJoinTheTableOnDisk) {
  const TWinner spareOnDisk{"theirs", 50}, spareInMemory{"mine", 60};
  const struct {
    const char* what;
    SavedSettings disk;
    std::vector<TWinner> added;
    const char* expected;  // entries 1..10
  } cases[] = {
      {"the other copy's winner is kept beside ours",
       Table({{"other", 5000}}, spareOnDisk, true),
       {{"me", 4000}},
       "other 5000|me 4000|r2|r3|r4|r5|r6|r7|r8|mine 100"},
      {"a winner lands below an equal score already there, as at the name entry",
       Table({}, spareOnDisk, true),
       {{"me", 700}},
       "r1|r2|r3|me 700|r4|r5|r6|r7|r8|mine 100"},
      {"winners join in the order they were added",
       Table({}, spareOnDisk, true),
       {{"first", 850}, {"second", 850}},
       "r1|first 850|second 850|r2|r3|r4|r5|r6|r7|mine 200"},
      {"a full table of better scores leaves ours out",
       Table({{"a", 9000},
              {"b", 8000},
              {"c", 7000},
              {"d", 6000},
              {"e", 5000},
              {"f", 4000},
              {"g", 3000},
              {"h", 2000},
              {"i", 1000}},
             {"theirs", 900}, false),
       {{"me", 950}},
       "a 9000|b 8000|c 7000|d 6000|e 5000|f 4000|g 3000|h 2000|i 1000|mine 950"},
      {"a winner saved already (names stored in lower case) is not added twice",
       Table({{"bob", 5000}}, spareOnDisk, true),
       {{"BOB", 5000}},
       "bob 5000|r2|r3|r4|r5|r6|r7|r8|r9|mine 50"},
      {"a table on disk out of order is sorted first",
       Table({{"low", 10}, {"high", 2000}}, spareOnDisk, true),
       {},
       "high 2000|r3|r4|r5|r6|r7|r8|r9|theirs 50|mine 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SavedSettings inMemory = Table({{"mine-only", 99999}}, spareInMemory, false);
    const SavedSettings merged = MergeSettings(&c.disk, inMemory, c.added);
    EXPECT_EQ(Rows(merged), Rows(c.expected));
    // The sound switch is this run's, whatever the other copy saved.
    EXPECT_FALSE(merged.SoundOn);
  }
}

TEST(WinnersMergeTest, WithNothingValidOnDiskThisRunsTableStands) {
  const SavedSettings inMemory = Table({{"mine", 5000}}, {"typed", 100}, true);
  const SavedSettings merged = MergeSettings(nullptr, inMemory, {{"mine", 5000}});
  EXPECT_EQ(Rows(merged), Rows(inMemory));
  EXPECT_TRUE(merged.SoundOn);
}

}  // namespace
}  // namespace glimdra
