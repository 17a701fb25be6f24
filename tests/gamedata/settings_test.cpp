// The settings and winners file: defaults, reading back, the machine binding,
// damaged files, the record layout, InsertWinner and failed writes.
#include "gamedata/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "base/problem_report.h"
#include "base/random.h"
#include "gamedata/level_pack.h"
#include "gamedata/levels.h"
#include "platform/files.h"
#include "platform/machine_facts.h"
#include "sound/sound.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

// A machine with a machine id, unless `id` is empty.
MachineFacts FactsOf(const std::string& host, const std::string& folder,
                     const std::string& id = "0123456789abcdef0123456789abcdef") {
  MachineFacts facts;
  facts.HaveMachineId = !id.empty();
  facts.MachineId = id;
  facts.PageSize = 4096;
  facts.Processors = 2;
  facts.ProcessorsOnline = 2;
  facts.HaveSystem = true;
  facts.SystemName = "Linux";
  facts.Release = "6.1";
  facts.Version = "#1";
  facts.Machine = "x86_64";
  facts.HaveHostName = true;
  facts.HostName = host;
  facts.RootSize = 1000000;
  facts.CurrentSize = 2000000;
  facts.CurrentDirectory = folder;
  return facts;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    fs::create_directory(Data());
    Settings.Folders = folder_.Folders();  // where a save before any read goes
    UseFacts(FactsOf("bubbles", "/games/glimdra"));
    SetProblemListener([this](const std::string& problem) { problems_.push_back(problem); });
  }
  void TearDown() override {
    SetProblemListener(nullptr);
    testing::ResetAllModules();
  }

  static void UseFacts(const MachineFacts& facts) {
    SetMachineFactsSource([facts] { return facts; });
  }
  // A later start of the program: memory back to zero, the file kept.
  void Restart() {
    Settings = SettingsUnit{};
    Sound.SoundOn = false;
    ReadSettings(folder_.Folders());
  }
  fs::path Data() const { return folder_.At("DATA"); }
  fs::path FilePath() const { return Data() / "one.cfg"; }
  // A valid file of the default table with sound on.
  void WriteValidFile() {
    SetDefaultWinners();
    Settings.WinnersTable[10].Name = "";
    Sound.SoundOn = true;
    WriteSettings();
  }

  testing::TempFolder folder_;
  std::vector<std::string> problems_;  // what the player was told
};

void ExpectDefaults() {
  const int64_t scores[9] = {100000, 90000, 80000, 70000, 60000, 50000, 40000, 30000, 20000};
  for (int32_t i = 1; i <= 9; ++i) {
    EXPECT_EQ(Settings.WinnersTable[i].Score, scores[i - 1]) << "entry " << i;
    EXPECT_FALSE(Settings.WinnersTable[i].Name.empty());
    EXPECT_LE(Settings.WinnersTable[i].Name.size(), 15u);
  }
  EXPECT_EQ(Settings.WinnersTable[10].Name, "");
  EXPECT_EQ(Settings.WinnersTable[10].Score, 10000);
  EXPECT_FALSE(Sound.SoundOn);
}

TEST_F(SettingsFileTest, FirstStartWithoutFileUsesDefaultsAndWritesThem) {
  Sound.SoundOn = true;
  ReadSettings(folder_.Folders());
  ExpectDefaults();
  EXPECT_EQ(Settings.LastWinnerName, "");
  EXPECT_EQ(fs::file_size(FilePath()), 636u);
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// A pack's table is its own and starts with nobody in it; opening the pack
// makes no file, its first winner does.
TEST_F(SettingsFileTest, APacksTableStartsEmptyAndIsMadeByItsFirstWinner) {
  UseLevelPack(BuiltInLevels(), "DATA\\pack-mine-0123abcd.cfg");
  const fs::path packFile = Data() / "pack-mine-0123abcd.cfg";
  ReadSettings(folder_.Folders());
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    EXPECT_EQ(Settings.WinnersTable[i].Name, "") << "entry " << i;
    EXPECT_EQ(Settings.WinnersTable[i].Score, 0) << "entry " << i;
  }
  EXPECT_FALSE(fs::exists(packFile));
  EXPECT_FALSE(fs::exists(FilePath()));
  Settings.WinnersTable[WinnerEntries] = {"Ann", 1200};
  EXPECT_EQ(InsertWinner(), 1);
  EXPECT_EQ(fs::file_size(packFile), 636u);
  EXPECT_FALSE(fs::exists(FilePath()));
  Restart();
  EXPECT_EQ(Settings.WinnersTable[1].Name, "ann");
  EXPECT_EQ(Settings.WinnersTable[1].Score, 1200);
  EXPECT_EQ(Settings.WinnersTable[2].Name, "");
  EXPECT_EQ(Settings.WinnersTable[2].Score, 0);
  // The built-in game keeps its famous table.
  UseLevelPack({}, "");
  Restart();
  ExpectDefaults();
}

// A pack played when its table was named after its file alone keeps that
// table: it starts the pack's own, and stays as it was.
TEST_F(SettingsFileTest, APacksEarlierTableStartsItsOwnAndIsLeftAsItWas) {
  const fs::path earlierFile = Data() / "pack-mine.cfg";
  const fs::path ownFile = Data() / "pack-mine-0123abcd.cfg";
  UseLevelPack(BuiltInLevels(), "DATA\\pack-mine.cfg");
  ReadSettings(folder_.Folders());
  Settings.WinnersTable[WinnerEntries] = {"Ann", 1200};
  EXPECT_EQ(InsertWinner(), 1);
  ASSERT_TRUE(fs::exists(earlierFile));
  const std::string earlierBytes = ReadWholeFile(earlierFile.string()).Bytes;

  UseLevelPack(BuiltInLevels(), "DATA\\pack-mine-0123abcd.cfg", "DATA\\pack-mine.cfg");
  Restart();
  EXPECT_EQ(Settings.WinnersTable[1].Name, "ann");
  EXPECT_EQ(Settings.WinnersTable[1].Score, 1200);
  EXPECT_FALSE(fs::exists(ownFile)) << "reading makes no file";
  Settings.WinnersTable[WinnerEntries] = {"Bob", 900};
  EXPECT_EQ(InsertWinner(), 2);
  EXPECT_EQ(fs::file_size(ownFile), 636u);
  EXPECT_EQ(ReadWholeFile(earlierFile.string()).Bytes, earlierBytes);
  Restart();
  EXPECT_EQ(Settings.WinnersTable[1].Name, "ann");
  EXPECT_EQ(Settings.WinnersTable[2].Name, "bob");
  UseLevelPack({}, "");
}

TEST_F(SettingsFileTest, SecondStartReadsTableBackWithNamesInLowerCase) {
  ReadSettings(folder_.Folders());
  Settings.WinnersTable[3].Name = "JOHN 2";
  Settings.WinnersTable[3].Score = -5;  // out of order: the start-up sort moves it
  Settings.WinnersTable[10].Name = "Zed";
  Sound.SoundOn = true;
  WriteSettings();
  const std::string second = Settings.WinnersTable[2].Name;

  Restart();
  EXPECT_TRUE(Sound.SoundOn);
  EXPECT_EQ(Settings.WinnersTable[2].Name, DecodeName(EncodeName(second)));
  EXPECT_EQ(Settings.WinnersTable[3].Score, 70000);
  // -5 sank below 10000 of entry 10; entry 10 keeps the last winner's name.
  EXPECT_EQ(Settings.WinnersTable[10].Score, -5);
  EXPECT_EQ(Settings.WinnersTable[10].Name, "zed");
  EXPECT_EQ(Settings.WinnersTable[9].Name, "zed");
  EXPECT_EQ(Settings.WinnersTable[9].Score, 10000);
  EXPECT_EQ(Settings.LastWinnerName, "zed");
}

TEST_F(SettingsFileTest, CapitalsStayInMemoryAndReadBackLowerCase) {
  ReadSettings(folder_.Folders());
  Settings.WinnersTable[10] = {"ABCDE 7", 95000};
  EXPECT_EQ(InsertWinner(), 2);
  EXPECT_EQ(Settings.WinnersTable[2].Name, "ABCDE 7");
  Restart();
  EXPECT_EQ(Settings.WinnersTable[2].Name, "abcde 7");
  EXPECT_EQ(Settings.WinnersTable[2].Score, 95000);
}

TEST_F(SettingsFileTest, FileFromAnotherMachineOrFolderGivesDefaults) {
  struct Case {
    const char* what;
    MachineFacts here, there;
  };
  const std::string otherId = "fedcba9876543210fedcba9876543210";
  std::vector<Case> cases = {
      {"another machine", FactsOf("bubbles", "/games/glimdra"), FactsOf("comet", "/games/glimdra", otherId)},
      {"another machine of the same host name", FactsOf("bubbles", "/games/glimdra"),
       FactsOf("bubbles", "/games/glimdra", otherId)},
      {"another folder", FactsOf("bubbles", "/games/glimdra"), FactsOf("bubbles", "/games/glimdra2")},
      {"another host where the system keeps no id", FactsOf("bubbles", "/games/glimdra", ""),
       FactsOf("comet", "/games/glimdra", "")},
      {"a machine that lost its id", FactsOf("bubbles", "/games/glimdra"),
       FactsOf("bubbles", "/games/glimdra", "")},
  };
  MachineFacts otherMachine = FactsOf("bubbles", "/games/glimdra");
  otherMachine.Machine = "aarch64";
  cases.push_back({"another machine type", FactsOf("bubbles", "/games/glimdra"), otherMachine});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseFacts(c.here);
    WriteValidFile();
    // The control: the same facts read the file back.
    Restart();
    EXPECT_TRUE(Sound.SoundOn);
    UseFacts(c.there);
    Restart();
    ExpectDefaults();
  }
}

// What happens to one machine over its life keeps its table: each change
// below, one after another, and every start writes the file back.
TEST_F(SettingsFileTest, ChangesOfTheSameMachineKeepTheTable) {
  struct Case {
    const char* what;
    std::function<void(MachineFacts&)> change;
  };
  const Case cases[] = {
      {"a kernel update", [](MachineFacts& f) { f.Release = "6.2", f.Version = "#2"; }},
      {"a core taken offline", [](MachineFacts& f) { f.ProcessorsOnline = 1; }},
      {"a core added", [](MachineFacts& f) { f.Processors = 3, f.ProcessorsOnline = 3; }},
      {"the root partition grown", [](MachineFacts& f) { f.RootSize *= 2; }},
      {"the game's file system shrunk", [](MachineFacts& f) { f.CurrentSize -= 4096; }},
      {"the disk's size unreadable", [](MachineFacts& f) { f.RootSize = f.CurrentSize = -1; }},
      {"the host renamed", [](MachineFacts& f) { f.HostName = "comet"; }},
  };
  MachineFacts facts = FactsOf("bubbles", "/games/glimdra");
  UseFacts(facts);
  ReadSettings(folder_.Folders());
  Settings.WinnersTable[10] = {"keeper", 95000};
  InsertWinner();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(facts);
    UseFacts(facts);
    Restart();
    EXPECT_EQ(Settings.WinnersTable[2].Name, "keeper");
    EXPECT_EQ(Settings.WinnersTable[2].Score, 95000);
    const std::vector<uint8_t> bytes = ReadBytes(FilePath());
    ASSERT_EQ(bytes.size(), 636u);
    EXPECT_EQ(std::string(bytes.begin() + 382, bytes.begin() + 382 + bytes[381]),
              BuildMachineTag(folder_.Path()));
  }
}

// A table saved by an earlier version of the game, whose tag followed an
// earlier rule, is read and written back with today's tag.
TEST_F(SettingsFileTest, FileTaggedByAnEarlierRuleIsKeptAndRetagged) {
  for (MachineTagRule rule : {MachineTagRule::Sized, MachineTagRule::First}) {
    SCOPED_TRACE(rule == MachineTagRule::Sized ? "sized rule" : "first rule");
    UseFacts(FactsOf("bubbles", "/games/glimdra"));
    fs::remove(FilePath());
    Restart();
    Settings.WinnersTable[10] = {"old friend", 95000};
    InsertWinner();
    std::vector<uint8_t> bytes = ReadBytes(FilePath());
    const std::string previous = BuildMachineTagByRule(rule, folder_.Path());
    ASSERT_NE(previous, BuildMachineTag(folder_.Path()));
    ASSERT_LE(previous.size(), 250u);
    bytes[381] = static_cast<uint8_t>(previous.size());
    std::copy(previous.begin(), previous.end(), bytes.begin() + 382);
    folder_.WriteFile("DATA/one.cfg", bytes);

    Restart();
    EXPECT_EQ(Settings.WinnersTable[2].Name, "old friend");
    EXPECT_EQ(Settings.WinnersTable[2].Score, 95000);
    const std::vector<uint8_t> rewritten = ReadBytes(FilePath());
    ASSERT_EQ(rewritten.size(), 636u);
    const std::string tag = BuildMachineTag(folder_.Path());
    ASSERT_EQ(rewritten[381], tag.size());
    EXPECT_EQ(std::string(rewritten.begin() + 382, rewritten.begin() + 382 + static_cast<long>(tag.size())),
              tag);
    // And the file so retagged reads again once the disk has grown.
    MachineFacts grown = FactsOf("bubbles", "/games/glimdra");
    grown.RootSize *= 2;
    UseFacts(grown);
    Restart();
    EXPECT_EQ(Settings.WinnersTable[2].Name, "old friend");

    // An earlier rule's tag binds only the machine it was made on: the same
    // file on another machine still gives the defaults.
    folder_.WriteFile("DATA/one.cfg", bytes);
    UseFacts(FactsOf("comet", "/games/glimdra", "fedcba9876543210fedcba9876543210"));
    Restart();
    ExpectDefaults();
  }
  // The first rule counted the kernel's release: after an update such a
  // file no longer matches, as it would not have under the earlier version.
  UseFacts(FactsOf("bubbles", "/games/glimdra"));
  const std::string first = BuildMachineTagByRule(MachineTagRule::First, folder_.Path());
  std::vector<uint8_t> bytes = ReadBytes(FilePath());
  bytes[381] = static_cast<uint8_t>(first.size());
  std::copy(first.begin(), first.end(), bytes.begin() + 382);
  MachineFacts updated = FactsOf("bubbles", "/games/glimdra");
  updated.Release = "6.2";
  folder_.WriteFile("DATA/one.cfg", bytes);
  UseFacts(updated);
  Restart();
  ExpectDefaults();
}

TEST_F(SettingsFileTest, DamagedFilesGiveDefaults) {
  WriteValidFile();
  const std::vector<uint8_t> good = ReadBytes(FilePath());
  ASSERT_EQ(good.size(), 636u);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool accepted;
  };
  std::vector<Case> cases;
  cases.push_back({"intact", good, true});
  cases.push_back({"last byte missing", {good.begin(), good.end() - 1}, false});
  cases.push_back({"empty", {}, false});
  std::vector<uint8_t> long16 = good;
  long16[4 * 30] = 16;  // name record of entry 5
  cases.push_back({"name length 16", long16, false});
  std::vector<uint8_t> long15 = good;
  long15[4 * 30] = 15;
  cases.push_back({"name length 15", long15, true});
  std::vector<uint8_t> tagChanged = good;
  tagChanged[382] = tagChanged[382] == 'q' ? 'm' : 'q';
  cases.push_back({"tag letter changed", tagChanged, false});
  std::vector<uint8_t> tagShorter = good;
  tagShorter[381] = static_cast<uint8_t>(tagShorter[381] - 1);
  cases.push_back({"tag one shorter", tagShorter, false});

  for (const Case& c : cases) {
    folder_.WriteFile("DATA/one.cfg", c.bytes);
    Restart();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Sound.SoundOn, c.accepted);
    if (!c.accepted) ExpectDefaults();
    EXPECT_EQ(fs::file_size(FilePath()), 636u);  // rewritten at every start
  }
}

TEST_F(SettingsFileTest, NameRecordsHoldEncodedNamesOverSharedFiller) {
  SetDefaultWinners();
  Settings.WinnersTable[1].Name = "ABCDE 7";
  Settings.WinnersTable[2].Name = "ab";
  Settings.WinnersTable[3].Name = "";
  RandSeed = 12345;
  WriteSettings();
  const std::vector<uint8_t> bytes = ReadBytes(FilePath());
  ASSERT_EQ(bytes.size(), 636u);

  // The filler of this seed, drawn before anything else.
  RandSeed = 12345;
  std::vector<uint8_t> filler(256);
  for (size_t i = 1; i < 256; ++i) filler[i] = static_cast<uint8_t>(NameAlphabet[Random(20)]);

  const auto code = [](char plain) { return static_cast<uint8_t>(NameAlphabet[plain - 'a']); };
  const uint8_t first[8] = {7, code('a'), code('b'), code('c'), code('d'), code('e'), ' ', '7'};
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(bytes[k], first[k]) << "byte " << k;
  for (size_t k = 8; k < 30; ++k) EXPECT_EQ(bytes[k], filler[k]) << "byte " << k;
  // Entry 2 is shorter: the buffer still holds the tail of entry 1.
  EXPECT_EQ(bytes[30], 2);
  EXPECT_EQ(bytes[31], code('a'));
  EXPECT_EQ(bytes[32], code('b'));
  for (size_t k = 3; k < 8; ++k) EXPECT_EQ(bytes[30 + k], first[k]);
  EXPECT_EQ(bytes[60], 0);
  EXPECT_EQ(bytes[61], code('a'));

  // Scores little-endian, the switch, then the tag with filler behind it.
  EXPECT_EQ(bytes[300 + 8 * 3], 0x70);  // 70000 = 0x11170
  EXPECT_EQ(bytes[301 + 8 * 3], 0x11);
  EXPECT_EQ(bytes[302 + 8 * 3], 0x01);
  EXPECT_EQ(bytes[380], 0);
  const std::string tag = BuildMachineTag(folder_.Path());
  ASSERT_EQ(bytes[381], tag.size());
  EXPECT_EQ(std::string(bytes.begin() + 382, bytes.begin() + 382 + static_cast<long>(tag.size())), tag);
  for (size_t k = tag.size() + 1; k < 255; ++k) EXPECT_EQ(bytes[381 + k], filler[k]) << "tag byte " << k;
}

// Whatever the table in memory holds, the file written is one the reader
// takes: a name longer than the 15 letters a record holds is clipped, not
// saved to make the whole file unreadable at the next start.
TEST_F(SettingsFileTest, NoNameInMemoryMakesAFileTheReaderRefuses) {
  SetDefaultWinners();
  Settings.WinnersTable[2].Name = "abcdefghijklmnopqrstuvwxyz";  // 26 letters
  Settings.WinnersTable[3].Name = "abcdefghijklmno";             // 15: as it is
  WriteSettings();
  const std::vector<uint8_t> bytes = ReadBytes(FilePath());
  SavedSettings saved;
  ASSERT_TRUE(ParseSettingsImage(bytes.data(), bytes.size(), saved));
  EXPECT_EQ(saved.Table[2].Name, "abcdefghijklmno");
  EXPECT_EQ(saved.Table[3].Name, "abcdefghijklmno");
  EXPECT_EQ(saved.Table[4].Name, "comet kim") << "the records after it stay whole";
  Restart();
  EXPECT_EQ(Settings.WinnersTable[2].Score, 90000) << "the table was read back, not reset";
}

TEST(NameCoding, EncodesLettersOnlyAndDecodesToLowerCase) {
  const std::string stored = EncodeName("JOHN 9x");
  ASSERT_EQ(stored.size(), 7u);
  EXPECT_EQ(stored[0], NameAlphabet['j' - 'a']);
  EXPECT_EQ(stored[3], NameAlphabet['n' - 'a']);
  EXPECT_EQ(stored[4], ' ');
  EXPECT_EQ(stored[5], '9');
  EXPECT_EQ(stored[6], NameAlphabet['x' - 'a']);
  EXPECT_EQ(DecodeName(stored), "john 9x");
  std::string sorted(NameAlphabet);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_NE(std::string(NameAlphabet), "abcdefghijklmnopqrstuvwxyz");
}

class InsertWinnerTest : public SettingsFileTest {};

TEST_F(InsertWinnerTest, NewWinnerLandsBelowEqualScores) {
  struct Case {
    int64_t score;
    int32_t rank;
  };
  const Case cases[] = {{70000, 5}, {70001, 4}, {100001, 1}, {100000, 2}, {20001, 9}, {20000, 10}, {-1, 10}};
  for (const Case& c : cases) {
    SetDefaultWinners();
    const std::string former9 = Settings.WinnersTable[9].Name;
    Settings.WinnersTable[10] = {"NEW", c.score};
    SCOPED_TRACE(c.score);
    EXPECT_EQ(InsertWinner(), c.rank);
    EXPECT_EQ(Settings.WinnersTable[c.rank].Score, c.score);
    if (c.rank < 10) {
      EXPECT_EQ(Settings.WinnersTable[c.rank].Name, "NEW");
      EXPECT_EQ(Settings.WinnersTable[10].Score, 20000);  // the former ninth
      EXPECT_NE(Settings.WinnersTable[9].Name, former9);
    }
    EXPECT_EQ(Settings.WinnersTable[10].Name, "NEW");  // restored for the next entry
    EXPECT_EQ(Settings.LastWinnerName, "NEW");
    for (int32_t i = 1; i < 10; ++i)
      EXPECT_GE(Settings.WinnersTable[i].Score, Settings.WinnersTable[i + 1].Score);
  }
}

TEST_F(InsertWinnerTest, OrderedTableStaysAndIsWrittenAgain) {
  SetDefaultWinners();
  const auto before = Settings.WinnersTable;
  EXPECT_EQ(InsertWinner(), 10);
  for (int32_t i = 1; i <= 10; ++i) {
    EXPECT_EQ(Settings.WinnersTable[i].Name, before[i].Name);
    EXPECT_EQ(Settings.WinnersTable[i].Score, before[i].Score);
  }
  EXPECT_EQ(fs::file_size(FilePath()), 636u);
}

TEST_F(SettingsFileTest, UnwritableFolderKeepsTableInMemory) {
  fs::remove(Data());
  for (bool dataIsAFile : {false, true}) {
    if (dataIsAFile) folder_.WriteFile("DATA", {1, 2, 3});
    problems_.clear();
    Restart();  // no file to read, none can be written
    ExpectDefaults();
    Settings.WinnersTable[10] = {"X", 55000};
    EXPECT_EQ(InsertWinner(), 6);
    EXPECT_EQ(Settings.WinnersTable[6].Name, "X");
    EXPECT_FALSE(fs::is_directory(Data()));
    // Each save that failed was told, with the file and the reason.
    ASSERT_EQ(problems_.size(), 2u);
    for (const std::string& problem : problems_) {
      const std::string told =
          "cannot save the best players and settings in '" + folder_.At("DATA/one.cfg") + "': ";
      EXPECT_EQ(problem.rfind(told, 0), 0u) << problem;
#ifndef _WIN32  // Windows gives its own reasons
      EXPECT_EQ(problem, told + (dataIsAFile ? "Not a directory" : "No such file or directory"));
#endif
    }
  }
  EXPECT_EQ(fs::file_size(Data()), 3u);
}

#ifndef _WIN32  // Windows has no file-size limit to stand in for a full disk.
using testing::FileSizeLimit;

TEST_F(SettingsFileTest, FailedWriteLeavesOldFileIntact) {
  WriteValidFile();
  const std::vector<uint8_t> before = ReadBytes(FilePath());
  ASSERT_EQ(before.size(), 636u);
  {
    FileSizeLimit limit(100);
    Settings.WinnersTable[10] = {"LOST", 999999};
    EXPECT_EQ(InsertWinner(), 1);
  }
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_EQ(problems_[0], "cannot save the best players and settings in '" + folder_.At("DATA/one.cfg") +
                              "': File too large");
  EXPECT_EQ(Settings.WinnersTable[1].Name, "LOST");  // memory still changed
  EXPECT_EQ(ReadBytes(FilePath()), before);
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(Data())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "one.cfg");
  }
  EXPECT_EQ(files, 1u);  // no temporary left behind
  Restart();
  EXPECT_EQ(Settings.WinnersTable[1].Score, 100000);
  EXPECT_TRUE(Sound.SoundOn);
}
#endif

TEST_F(SettingsFileTest, AWinnerAnotherCopySavedMeanwhileStaysThroughLaterSaves) {
  Restart();
  const SettingsUnit thisCopy = Settings;
  // Another copy starts from the same file and saves a winner.
  Restart();
  Settings.WinnersTable[10] = {"theirs", 150000};
  InsertWinner();
  // This copy, which never saw it, saves two winners one after the other,
  // and switches the sound on.
  Settings = thisCopy;
  Settings.WinnersTable[10] = {"MINE", 140000};
  EXPECT_EQ(InsertWinner(), 1);
  Sound.SoundOn = true;
  Settings.WinnersTable[10] = {"again", 95000};
  EXPECT_EQ(InsertWinner(), 3);
  EXPECT_EQ(Settings.WinnersTable[1].Name, "MINE");  // memory holds this run's view
  Restart();
  const std::vector<std::pair<std::string, int64_t>> expected = {{"theirs", 150000},
                                                                 {"mine", 140000},
                                                                 {"captain john", 100000},
                                                                 {"again", 95000},
                                                                 {"bubble bob", 90000}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Settings.WinnersTable[i + 1].Name, expected[i].first) << "entry " << i + 1;
    EXPECT_EQ(Settings.WinnersTable[i + 1].Score, expected[i].second) << "entry " << i + 1;
  }
  EXPECT_EQ(Settings.WinnersTable[10].Name, "again");  // the name this copy typed last
  EXPECT_TRUE(Sound.SoundOn);                          // the last writer's switch
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

#ifndef _WIN32  // links are rare on Windows, and a save replaces one there
TEST_F(SettingsFileTest, ALinkedFileIsSavedWhereTheLinkLeadsAndStaysLinked) {
  fs::create_directory(folder_.At("kept"));
  fs::create_symlink("../kept/one.cfg", FilePath());
  Restart();  // the first start makes the file the link names
  Settings.WinnersTable[10] = {"linked", 150000};
  EXPECT_EQ(InsertWinner(), 1);
  EXPECT_TRUE(fs::is_symlink(FilePath()));
  EXPECT_EQ(fs::file_size(fs::path(folder_.At("kept")) / "one.cfg"), 636u);
  // The lock and the temporary file came and went beside the real file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.At("kept")), fs::directory_iterator()), 1);
  Restart();
  EXPECT_EQ(Settings.WinnersTable[1].Name, "linked");
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}
#endif

TEST_F(SettingsFileTest, FileNameIgnoresLetterCase) {
  fs::remove(Data());
  fs::create_directory(folder_.At("data"));
  WriteValidFile();
  // Written anew rather than renamed: where letter case is ignored, a rename
  // that only changes the case may keep the old name.
  const std::vector<uint8_t> bytes = ReadBytes(fs::path(folder_.At("data")) / "one.cfg");
  fs::remove(fs::path(folder_.At("data")) / "one.cfg");
  folder_.WriteFile("data/ONE.CFG", bytes);
  Restart();
  EXPECT_TRUE(Sound.SoundOn);  // found and accepted
  EXPECT_EQ(fs::file_size(fs::path(folder_.At("data")) / "ONE.CFG"), 636u);
  // Rewritten in place: the folder holds that one file under its own name
  // (asking for "one.cfg" would find it too where letter case is ignored).
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_.At("data")))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"ONE.CFG"});
}

}  // namespace
}  // namespace glimdra
