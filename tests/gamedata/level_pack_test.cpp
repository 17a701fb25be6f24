/*
 * Checks how the text of a level pack becomes playable levels, and how levels are written back as
 * text. Most packs here grow from one small valid level, which a test repeats, damages in a single
 * line or re-encodes before ReadLevelPack turns it into levels and messages. The reports are
 * mostly compared whole, so their wording, line numbers and order are part of what is held fixed.
 * Later tests put a pack into play with UseLevelPack, which changes state shared by the whole
 * program, then let LoadLevel fill Levels from it. The rest covers the settings file each pack
 * gets, and packs kept for mending.
 */
#include "gamedata/level_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "gamedata/maze_kinds.h"
#include "gamedata/settings.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

// One small valid level: start at column 1 row 1, exit at column 3 row 1.
std::vector<std::string> GoodLevel(const std::string& name = "Tiny") {
  // Twelve lines make a level: name, parameters, ten rows. A row is ten cells of two letters,
  // floor before item, so this one has item b in column 1, item 1 in column 2 and floor E in
  // column 3. The line numbers expected in the tests below count on these twelve lines.
  std::vector<std::string> lines = {"\"" + name + "\"", "\"2 45\"", "\"RbR1E               \""};
  for (int i = 0; i < 9; ++i) lines.push_back("\"                    \"");
  return lines;
}

// Ends the last line with a newline too, so joined levels can be put one after another without
// running together.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The pack in use outlives a test, so it is taken out again afterwards; an empty level list brings
// back the built-in levels. Otherwise a later test that expects nine levels could find those of a
// pack.
class LevelPackTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
  void TearDown() override { UseLevelPack({}, ""); }
};

TEST_F(LevelPackTest, GoodPacksLoadWithTheirLevels) {
  struct Case {
    const char* what;
    std::string text;
    size_t levels;
  };
  // The line with only a tab counts as blank, just like the empty one, and the comment is still a
  // comment behind its spaces.
  std::vector<std::string> withComments = {"# a pack", "", "   # indented comment", "\t"};
  for (const std::string& line : GoodLevel()) withComments.push_back(line);
  std::vector<std::string> crlf = GoodLevel();
  // Join adds the newline after this, which gives the CR LF pair of a Windows file. The CR must
  // not count as text after the closing quote.
  for (std::string& line : crlf) line += "\r";
  const Case cases[] = {
      {"one level", Join(GoodLevel()), 1},
      {"comments, blank lines and indentation", Join(withComments), 1},
      {"Windows line ends and a byte-order mark", "\xEF\xBB\xBF" + Join(crlf), 1},
  };
  for (const Case& c : cases) {
    const PackReadResult result = ReadLevelPack(c.text);
    EXPECT_TRUE(result.Ok()) << c.what << "\n" << result.Report("p");
    EXPECT_EQ(result.Levels.size(), c.levels) << c.what;
  }
  std::string twoNoNewline = Join(GoodLevel("A")) + Join(GoodLevel("B"));
  // Takes off the final newline, so the last row of level B ends with the text itself and must
  // still be read as a full line.
  twoNoNewline.pop_back();
  const PackReadResult two = ReadLevelPack(twoNoNewline);
  ASSERT_TRUE(two.Ok()) << two.Report("p");
  ASSERT_EQ(two.Levels.size(), 2u);
  EXPECT_EQ(two.Levels[1].Name, "B");
  EXPECT_EQ(two.Levels[0].Params, "2 45");
  EXPECT_EQ(two.Levels[0].Rows[0], "RbR1E               ");
}

TEST_F(LevelPackTest, EachProblemIsReportedAtItsLine) {
  struct Case {
    const char* what;
    int line;  // of GoodLevel's twelve, 0-based; the change replaces it
    std::string replacement;
    std::string report;  // exactly, for the file "my.pack"
    bool loads;
  };
  const Case cases[] = {
      {"row too short", 2, "\"RbR1E              \"",
       "my.pack:3: level 1 row 1: 19 characters, a row has 20 (two for each of the ten cells)\n", false},
      {"row too long", 5, "\"                     \"",
       "my.pack:6: level 1 row 4: 21 characters, a row has 20 (two for each of the ten cells)\n", false},
      {"no start cell", 2, "\"R R1E               \"",
       "my.pack:1: level 1 has no start cell (item letter 'b')\n", false},
      {"second start cell", 11, "\"                  Rb\"",
       "my.pack:12: level 1 row 10 column 10: a second start cell (the first is column 1 row 1)\n", false},
      {"time limit 0", 1, "\"0 00\"", "my.pack:2: level 1: a time limit of 0 seconds\n", false},
      {"parameters of another form", 1, "\"0 5\"",
       "my.pack:2: level 1: parameters \"0 5\" are not a floor style digit, a space and a two-digit time "
       "limit, like \"0 30\"\n",
       false},
      {"unquoted line", 4, "R R R", "my.pack:5: expected a text between double quotes\n", false},
      {"quote inside", 0, "\"Say \"hi\"\"", "my.pack:1: a double quote inside the text\n", false},
      {"name too long", 0, "\"" + std::string(41, 'n') + "\"",
       "my.pack:1: level 1: name longer than 40 characters\n", false},
      {"unknown floor letter", 3, "\"  X                 \"",
       "my.pack:4: warning: level 1 row 2 column 2: unknown floor letter 'X' is a hole\n", true},
      {"unknown item, a tab", 3, "\"R\t                  \"",
       "my.pack:4: warning: level 1 row 2 column 1: unknown item letter 0x09 is no item\n", true},
      {"nine friends", 4, "\"RpRpRpRpRpRpRpRpRp  \"", "", true},
      {"ten friends", 4, "\"RpRpRpRpRpRpRpRpRpRp\"",
       "my.pack:5: level 1 row 3 column 10: friend number 10, but a level holds at most 9 (the game has nine "
       "to "
       "rescue)\n",
       false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = GoodLevel();
    lines[static_cast<size_t>(c.line)] = c.replacement;
    const PackReadResult result = ReadLevelPack(Join(lines));
    EXPECT_EQ(result.Report("my.pack"), c.report) << c.what;
    EXPECT_EQ(result.Ok(), c.loads) << c.what;
    // A refused pack hands out no levels at all, not even the ones that were read without a fault.
    EXPECT_EQ(result.Levels.empty(), !c.loads) << c.what;
  }
}

// A pack in another encoding, or no text at all, is told as such instead of
// as lines without their quotes; old Macintosh line ends are line ends.
TEST_F(LevelPackTest, APackThatIsNoPlainTextIsToldSoAndCrOnlyLineEndsAreRead) {
  const std::string good = Join(GoodLevel());
  // Widens each ASCII character to two bytes, the zero byte first for big-endian and last for
  // little-endian. The strings are built from character lists because a plain literal would end at
  // its zero byte.
  auto utf16 = [&good](bool bigEndian, bool mark) {
    std::string text = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char ch : good) text += bigEndian ? std::string{'\0', ch} : std::string{ch, '\0'};
    return text;
  };
  std::string withNul = good + "# notes\n#";
  // Appended as a single character; as a string literal it would add nothing.
  withNul += '\0';
  std::string crOnly = good;
  std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
  std::string crOnlyFault = crOnly;
  crOnlyFault.replace(crOnlyFault.find("\"2 45\""), 6, "2 45");
  const std::string utf16Said =
      "my.pack:1: the pack is UTF-16 text; a pack is plain text (save it as UTF-8 or ASCII in the text "
      "editor)\n";
  const struct {
    const char* what;
    std::string text;
    std::string report;
    bool loads;
  } cases[] = {
      {"UTF-16 little-endian with its mark", utf16(false, true), utf16Said, false},
      {"UTF-16 big-endian without a mark", utf16(true, false), utf16Said, false},
      {"a NUL byte", withNul, "my.pack:14: a NUL byte: this is not a text file, and a pack is plain text\n",
       false},
      {"CR only", crOnly, "", true},
      {"CR only, a fault at its line", crOnlyFault, "my.pack:2: expected a text between double quotes\n",
       false},
  };
  for (const auto& c : cases) {
    const PackReadResult result = ReadLevelPack(c.text);
    EXPECT_EQ(result.Report("my.pack"), c.report) << c.what;
    EXPECT_EQ(result.Ok(), c.loads) << c.what;
    if (c.loads) {
      EXPECT_EQ(result.Levels[0].Rows[0], "RbR1E               ") << c.what;
    }
  }
}

// Tries both ends of the allowed range, with 99 levels as the largest pack that loads.
TEST_F(LevelPackTest, LevelCountOutsideOneToNinetyNineIsRefused) {
  struct Case {
    const char* what;
    std::string text;
    std::string report;
  };
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += Join(GoodLevel());
  std::string ninetyNine;
  for (int i = 0; i < 99; ++i) ninetyNine += Join(GoodLevel());
  std::vector<std::string> partial = GoodLevel();
  // Keeps the name, the parameters and three rows, five of the twelve lines.
  partial.resize(5);
  // A pack with too many levels is told where the first surplus one begins: 99 levels of 12 lines
  // fill 1188 lines, so the hundredth starts at 1189. An incomplete level is likewise told at its
  // first line, here 13, after the 12 of the level before it.
  const Case cases[] = {
      {"empty file", "", "p:1: no levels: a pack holds 1 to 99\n"},
      {"only comments", "# nothing\n\n# here\n", "p:3: no levels: a pack holds 1 to 99\n"},
      {"a hundred levels", hundred, "p:1189: more than 99 levels: a pack holds 1 to 99\n"},
      {"an incomplete second level", Join(GoodLevel()) + Join(partial),
       "p:13: level 2 is incomplete: 5 of its 12 lines (name, parameters, ten rows)\n"},
  };
  for (const Case& c : cases) {
    const PackReadResult result = ReadLevelPack(c.text);
    EXPECT_EQ(result.Report("p"), c.report) << c.what;
    EXPECT_FALSE(result.Ok()) << c.what;
  }
  const PackReadResult most = ReadLevelPack(ninetyNine);
  EXPECT_TRUE(most.Ok());
  EXPECT_EQ(most.Levels.size(), 99u);
}

// Found by fuzzing: the report keeps only the first 200 messages, and an
// error after them once went unseen, so a short row reached the game. Then
// the pack was refused with only its warnings shown: the error comes first,
// and the cut report says how much it leaves out.
TEST_F(LevelPackTest, AnErrorPastTheReportsEndStillRefusesThePackAndIsShownFirst) {
  std::vector<std::string> noisy = GoodLevel();
  // Starts at index 3 to leave the first row alone, since it holds the start cell and losing it
  // would add an error. Each ? is unknown both as floor and as item, which gives 20 warnings a
  // row.
  for (size_t row = 3; row < noisy.size(); ++row) noisy[row] = "\"" + std::string(20, '?') + "\"";
  std::string text;
  for (int i = 0; i < 2; ++i) text += Join(noisy);  // 2 x 9 rows x 20 warnings
  std::vector<std::string> shortRow = GoodLevel();
  shortRow[5] = "\"RR\"";
  text += Join(shortRow);
  const PackReadResult result = ReadLevelPack(text);
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.Levels.empty());
  // Both counters go on past the 200 kept messages. That makes 361 problems in all, of which 161
  // are left out of the report.
  EXPECT_EQ(result.Errors, 1);
  EXPECT_EQ(result.Warnings, 360);
  EXPECT_EQ(result.Messages.size(), 200u);
  const std::string report = result.Report("p");
  EXPECT_EQ(report.substr(0, report.find('\n') + 1),
            "p:30: level 3 row 4: 2 characters, a row has 20 (two for each of the ten cells)\n");
  // The search starts before the final newline, so it finds the start of the last line instead of
  // the end of the text.
  EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), "p: ... and 161 more\n");
  // 200 messages and the line that counts the others.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 201);
  // A pack of warnings alone loads, and says how many it did not show.
  const PackReadResult warned = ReadLevelPack(Join(noisy) + Join(noisy));
  EXPECT_TRUE(warned.Ok());
  // With no error among them, 360 warnings less the 200 shown leave 160.
  EXPECT_EQ(warned.Report("p").substr(warned.Report("p").rfind("p: ")), "p: ... and 160 more\n");
}

// Writes the built-in levels as a pack and expects the same levels back without even a warning,
// then loads each one from both sources and compares what LoadLevel made of it.
TEST_F(LevelPackTest, WrittenBuiltInLevelsReadBackAsTheBuiltInTable) {
  const std::vector<LevelText> builtIn = BuiltInLevels();
  ASSERT_EQ(builtIn.size(), 9u);
  EXPECT_EQ(builtIn[6].Name, "Hidden Way");
  EXPECT_EQ(builtIn[6].Params, "3 15");
  const PackReadResult result = ReadLevelPack(WriteLevelPack(builtIn));
  ASSERT_TRUE(result.Ok()) << result.Report("export");
  EXPECT_TRUE(result.Messages.empty()) << result.Report("export");
  EXPECT_EQ(result.Levels, builtIn);

  // Played from the pack, every level loads exactly as from the table.
  for (int32_t level = 1; level <= LevelCount; ++level) {
    // The round before left the pack in use, so the built-in table has to be put back before it
    // can serve as the measure.
    UseLevelPack({}, "");
    Levels.LevelNo = level;
    LoadLevel();
    // A copy of the whole unit, because the second LoadLevel overwrites Levels.
    const LevelsUnit fromTable = Levels;
    UseLevelPack(result.Levels, "DATA\\pack-x.cfg");
    Levels.LevelNo = level;
    LoadLevel();
    EXPECT_EQ(Levels.LevelName, fromTable.LevelName);
    EXPECT_EQ(Levels.FloorStyle, fromTable.FloorStyle);
    EXPECT_EQ(Levels.TimeLimit, fromTable.TimeLimit);
    EXPECT_EQ(Levels.StartCol, fromTable.StartCol);
    EXPECT_EQ(Levels.StartRow, fromTable.StartRow);
    EXPECT_TRUE(Levels.Floor == fromTable.Floor) << "level " << level;
    EXPECT_TRUE(Levels.Items == fromTable.Items) << "level " << level;
  }
}

TEST_F(LevelPackTest, APackReplacesTheLevelsAndTheSettingsFile) {
  const PackReadResult result = ReadLevelPack(Join(GoodLevel("First")) + Join(GoodLevel("Second")));
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(ActiveSettingsFileName(), "DATA\\one.cfg");
  UseLevelPack(result.Levels, "DATA\\pack-mine.cfg");
  EXPECT_EQ(PlayableLevelCount(), 2);
  EXPECT_EQ(ActiveSettingsFileName(), "DATA\\pack-mine.cfg");
  // Level numbers past the pack's end load its last level, as 10 loads 9.
  Levels.LevelNo = 5;
  LoadLevel();
  EXPECT_EQ(Levels.LevelNo, 2);
  EXPECT_EQ(Levels.LevelName, "Second");
  // Style and time come from the parameters "2 45". The cells below are counted from 1, column
  // before row.
  EXPECT_EQ(Levels.FloorStyle, 2);
  EXPECT_EQ(Levels.TimeLimit, 45);
  EXPECT_EQ(Levels.Floor(3, 1), fkExit);
  EXPECT_EQ(Levels.Items(2, 1), itTreasure1);
  // Without levels the given file name is ignored as well, and the game's own settings file is
  // active again.
  UseLevelPack({}, "ignored");
  EXPECT_EQ(PlayableLevelCount(), 9);
  EXPECT_EQ(ActiveSettingsFileName(), "DATA\\one.cfg");
}

// The readable part of the name stays in the data folder whatever the pack's
// name holds; the digest of the file's whole path keeps packs apart.
TEST_F(LevelPackTest, ThePackSettingsFileIsNamedAfterThePackAndStaysInTheDataFolder) {
  // The folder is cut off at either kind of slash and the last extension is dropped; after that a
  // space or a dot becomes an underscore, so x.y.txt gives x_y. A leading dot does not begin an
  // extension, and a path with no file name falls back to the word pack.
  const std::pair<const char*, const char*> stems[] = {
      {"packs/My Mazes.pack", "DATA\\pack-My_Mazes-"},
      {"../../etc/passwd", "DATA\\pack-passwd-"},
      {"dir\\..\\x.y.txt", "DATA\\pack-x_y-"},
      {".hidden", "DATA\\pack-_hidden-"},
      {"folder/", "DATA\\pack-pack-"},
  };
  for (const auto& [path, stem] : stems) {
    const std::string name = PackSettingsFileName(path);
    SCOPED_TRACE(path);
    ASSERT_EQ(name.rfind(stem, 0), 0u) << name;
    const std::string digest = name.substr(std::string(stem).size());
    // Eight lower-case hex digits and the four characters of .cfg. The first character that is no
    // hex digit must therefore be the dot, at index 8.
    ASSERT_EQ(digest.size(), 12u) << name;
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), 8u) << name;
    EXPECT_EQ(digest.substr(8), ".cfg");
  }
}

TEST_F(LevelPackTest, EachPackFileHasATableOfItsOwnWhateverItIsCalled) {
  testing::TempFolder folder;
  namespace fs = std::filesystem;
  fs::create_directories("a");
  fs::create_directories("b");
  for (const char* path : {"my pack.pack", "my_pack.pack", "a/pack.pack", "b/pack.pack"})
    std::ofstream(path) << Join(GoodLevel());
  // Names that read alike, or one name in two folders: two tables.
  EXPECT_NE(PackSettingsFileName("my pack.pack"), PackSettingsFileName("my_pack.pack"));
  // The readable part is the same for both files, so only the digest of the path can tell them
  // apart.
  EXPECT_NE(PackSettingsFileName("a/pack.pack"), PackSettingsFileName("b/pack.pack"));
  // One file by any way to it: one table.
  const std::string table = PackSettingsFileName("a/pack.pack");
  EXPECT_EQ(PackSettingsFileName("b/../a/./pack.pack"), table);
  EXPECT_EQ(PackSettingsFileName(fs::absolute("a/pack.pack").string()), table);
#ifndef _WIN32  // no symbolic links to make there
  // The target of a link is looked up from the folder the link is in, here b, hence the step up.
  fs::create_symlink("../a/pack.pack", "b/link.pack");
  // The whole name matches, the readable part included, so it is taken from the file the link
  // leads to and not from the link's own name.
  EXPECT_EQ(PackSettingsFileName("b/link.pack"), table);
#endif
}

TEST_F(LevelPackTest, SavedFilesReadBackAndUnreadableOnesSaySo) {
  testing::TempFolder folder;
  const std::vector<LevelText> builtIn = BuiltInLevels();
  std::string error;
  ASSERT_TRUE(SaveLevelPackFile("nine.pack", builtIn, error)) << error;
  std::vector<LevelText> back;
  std::string report;
  ASSERT_TRUE(LoadLevelPackForPlay("nine.pack", back, report)) << report;
  EXPECT_EQ(back, builtIn);
  EXPECT_FALSE(LoadLevelPackForPlay("missing.pack", back, report));
  EXPECT_NE(report.find("missing.pack: cannot be read"), std::string::npos) << report;
  EXPECT_FALSE(SaveLevelPackFile("no-such-folder/x.pack", builtIn, error));
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;

  // The quoted name and the quoted parameters take seven characters each with their newlines, so
  // 14 cuts the file exactly after its second line. The temporary stream closes at the end of the
  // statement, before the file is read.
  std::ofstream("bad.pack") << Join(GoodLevel()).substr(0, 14);
  EXPECT_FALSE(PlayLevelPackFile("bad.pack", report));
  EXPECT_EQ(report, "bad.pack:1: level 1 is incomplete: 2 of its 12 lines (name, parameters, ten rows)\n");
  // A pack that is refused leaves the levels in use as they were.
  EXPECT_EQ(PlayableLevelCount(), 9);
}

}  // namespace
}  // namespace glimdra

namespace glimdra {
namespace {

// A pack to be mended keeps its levels as far as they could be read, in the
// form the editor can change; one that cannot be split into levels has none.
TEST_F(LevelPackTest, FaultyLevelsAreKeptForMendingOnlyWhenThePackSplitsIntoLevels) {
  struct Case {
    const char* what;
    size_t line;  // the line of GoodLevel() replaced, or past the end to drop the last
    std::string text;
    // An empty params also marks the case where no level may be kept, and the loop ends early on
    // it.
    std::string name, params, row1;  // what is kept; empty params for no levels
  };
  // Short rows are filled with spaces and long ones cut, both to 20 characters. Unknown letters
  // and a second start stay as typed, since the row has the right form. In the parameters a usable
  // floor digit is kept: "7 ab" becomes "7 30", while an empty text becomes "0 30".
  const Case cases[] = {
      {"a row without its quotes", 2, "RbR1E", "Tiny", "2 45", "RbR1E               "},
      {"a row too long", 2, "\"RbR1E                 XY\"", "Tiny", "2 45", "RbR1E               "},
      {"an unknown letter and a second start", 2, "\"RbRbQ               \"", "Tiny", "2 45",
       "RbRbQ               "},
      {"parameters with a word for the time", 1, "\"7 ab\"", "Tiny", "7 30", "RbR1E               "},
      {"parameters missing altogether", 1, "\"\"", "Tiny", "0 30", "RbR1E               "},
      {"a name with a quote inside", 0, "\"Ti\"ny\"", "Tiny", "2 45", "RbR1E               "},
      {"a level short of a line", 99, "", "", "", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = GoodLevel();
    // The drop case gives index 99, past the twelve lines; without its last row the level has 11
    // lines and the pack no longer splits.
    if (c.line < lines.size()) {
      lines[c.line] = c.text;
    } else {
      lines.pop_back();
    }
    // The valid level in front puts the fault in the second one, so the test also sees that a
    // sound neighbour is kept unchanged.
    const std::string text = "# head\n" + Join(GoodLevel("First")) + Join(lines);
    const PackReadResult mended = ReadLevelPack(text, true);
    const PackReadResult plain = ReadLevelPack(text);
    EXPECT_FALSE(mended.Ok()) << c.what;
    EXPECT_TRUE(plain.Levels.empty()) << c.what;
    // Reading for mending changes only what is kept, not what is told: the pack still counts as
    // faulty and its report is the same.
    EXPECT_EQ(mended.Report("p"), plain.Report("p")) << c.what;
    if (c.params.empty()) {
      EXPECT_TRUE(mended.Levels.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(mended.Levels.size(), 2u) << c.what;
    EXPECT_EQ(mended.Levels[0].Name, "First") << c.what;
    EXPECT_EQ(mended.Levels[1].Name, c.name) << c.what;
    EXPECT_EQ(mended.Levels[1].Params, c.params) << c.what;
    EXPECT_EQ(mended.Levels[1].Rows[0], c.row1) << c.what;
    EXPECT_EQ(mended.Frame.Header, "# head\n") << c.what;
    // Written back, the kept text reads without any error about its form.
    const PackReadResult again = ReadLevelPack(WriteLevelPack(mended.Levels, &mended.Frame), true);
    for (const PackMessage& m : again.Messages)
      EXPECT_EQ(m.Text.find("characters, a row has"), std::string::npos) << c.what << ": " << m.Text;
  }
}

}  // namespace
}  // namespace glimdra
