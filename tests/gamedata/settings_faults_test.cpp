// The settings file when something is wrong with it or around it: a file
// that cannot be read, one the player made read-only, a FIFO or a folder in
// its place, another copy holding the lock, a lock file that is a link or a
// folder. Each start and save is told in one line with the file that failed
// and the reason, the table stays in memory, and the player's file is left
// exactly as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/problem_report.h"
#include "gamedata/settings.h"
#include "platform/file_lock.h"
#include "platform/machine_facts.h"
#include "platform/posix_calls.h"
#include "sound/sound.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // FIFOs, modes and links of POSIX systems

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsRoot() { return geteuid() == 0; }

struct FaultCase {
  const char* what;
  // Makes the fault beside a valid DATA/one.cfg.
  std::function<void()> arrange;
  // Every line the player is told, in order, by one start and one save.
  std::function<std::vector<std::string>()> told;
  // That the fault and the player's file are still as they were.
  std::function<void(const std::string& validFile)> kept;
};

const std::string Cfg = "'DATA/one.cfg'";
const std::string Unread = "cannot read the best players and settings in " + Cfg + ": ";
const std::string NotSaved = "cannot save the best players and settings in " + Cfg + ": ";
const std::string KeptUnwritten = "; nothing is saved over the file in this run";

class SettingsFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    fs::create_directory("DATA");
    MachineFacts facts;
    facts.HaveHostName = true;
    facts.HostName = "faults";
    facts.CurrentDirectory = "/games/glimdra";
    SetMachineFactsSource([facts] { return facts; });
    SetSettingsLockWaitLimit(std::chrono::milliseconds(300));
    // A valid file of the default table with sound on.
    ReadSettings();
    Sound.SoundOn = true;
    WriteSettings();
    SetProblemListener([this](const std::string& problem) { problems_.push_back(problem); });
  }
  void TearDown() override {
    SetProblemListener(nullptr);
    SetSettingsLockWaitLimit(DefaultLockWaitLimit);
    testing::ResetAllModules();
  }
  // A fresh start of the game, then a winner it saves.
  static void StartAndSaveAWinner() {
    Settings = SettingsUnit{};
    Sound.SoundOn = false;
    ReadSettings();
    Settings.WinnersTable[WinnerEntries] = {"faulty", 500000};
    EXPECT_EQ(InsertWinner(), 1);
    EXPECT_EQ(Settings.WinnersTable[1].Name, "faulty");  // this run still has it
  }

  testing::TempFolder folder_;
  std::vector<std::string> problems_;
};

TEST_F(SettingsFaultsTest, AFaultyFileOrLockIsToldAndThePlayersFileKept) {
  const auto keptAsItWas = [](const std::string& valid) { EXPECT_EQ(Contents("DATA/one.cfg"), valid); };
  const FaultCase cases[] = {
      // As a start under sudo leaves it root's 0600. Root reads any file,
      // so for root the table is read and only the save is refused: the
      // file's mode lets no one write it.
      {"a file nobody may read (chmod 000)", [] { fs::permissions("DATA/one.cfg", fs::perms::none); },
       [] {
         return IsRoot() ? std::vector<std::string>{NotSaved + "the file is read-only",
                                                    NotSaved + "the file is read-only"}
                         : std::vector<std::string>{Unread + "Permission denied" + KeptUnwritten};
       },
       keptAsItWas},
      {"a read that fails (EIO)",
       [] {
         fs::rename("DATA/one.cfg", "DATA/kept.cfg");
         fs::create_symlink("/proc/self/mem", "DATA/one.cfg");
       },
       [] { return std::vector<std::string>{Unread + "Input/output error" + KeptUnwritten}; },
       [](const std::string&) { EXPECT_EQ(fs::read_symlink("DATA/one.cfg"), "/proc/self/mem"); }},
      {"a FIFO in the file's place",
       [] {
         fs::rename("DATA/one.cfg", "DATA/kept.cfg");
         ASSERT_EQ(mkfifo("DATA/one.cfg", 0644), 0);
       },
       [] { return std::vector<std::string>{Unread + "not a regular file" + KeptUnwritten}; },
       [](const std::string&) { EXPECT_TRUE(fs::is_fifo("DATA/one.cfg")); }},
      {"a folder in the file's place",
       [] {
         fs::rename("DATA/one.cfg", "DATA/kept.cfg");
         fs::create_directory("DATA/one.cfg");
       },
       [] { return std::vector<std::string>{Unread + "Is a directory" + KeptUnwritten}; },
       [](const std::string&) { EXPECT_TRUE(fs::is_empty("DATA/one.cfg")); }},
      {"a file the player made read-only (chmod 444)",
       [] {
         fs::permissions("DATA/one.cfg",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       [] {
         return std::vector<std::string>{NotSaved + "the file is read-only",
                                         NotSaved + "the file is read-only"};
       },
       keptAsItWas},
      {"a lock file that is a folder", [] { fs::create_directory("DATA/one.cfg.lock"); },
       [] {
         const std::string lock = "cannot lock 'DATA/one.cfg.lock': Is a directory";
         return std::vector<std::string>{NotSaved + lock, NotSaved + lock};
       },
       keptAsItWas},
      {"a lock file that is a link to nothing",
       [] { fs::create_symlink("../made.by.lock", "DATA/one.cfg.lock"); },
       [] {
         const std::string lock = "cannot lock 'DATA/one.cfg.lock': it is a symbolic link, not a lock file";
         return std::vector<std::string>{NotSaved + lock, NotSaved + lock};
       },
       [&keptAsItWas](const std::string& valid) {
         keptAsItWas(valid);
         EXPECT_FALSE(fs::exists(fs::symlink_status("made.by.lock")));
       }},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("DATA");
    fs::remove_all("made.by.lock");
    SetUp();
    const std::string valid = Contents("DATA/one.cfg");
    ASSERT_EQ(valid.size(), 636u);
    c.arrange();
    problems_.clear();
    StartAndSaveAWinner();
    EXPECT_EQ(problems_, c.told());
    SetProblemListener(nullptr);
    // Readable again for the test, which reads it as the player would.
    if (fs::is_regular_file(fs::symlink_status("DATA/one.cfg")))
      fs::permissions("DATA/one.cfg", fs::perms::owner_read, fs::perm_options::add);
    c.kept(valid);
    if (fs::exists("DATA/kept.cfg")) {
      EXPECT_EQ(Contents("DATA/kept.cfg"), valid);
    }
  }
}

// Another copy of the game holds the lock (stopped in the middle of a save,
// say): the save waits, says so, and gives up after the limit.
TEST_F(SettingsFaultsTest, ALockHeldByAnotherCopyIsToldAndTheSaveRefused) {
  const std::string valid = Contents("DATA/one.cfg");
  FileLock otherCopy;
  std::string error;
  ASSERT_TRUE(otherCopy.Acquire("DATA/one.cfg", error)) << error;
  Settings.WinnersTable[WinnerEntries] = {"waiting", 500000};
  EXPECT_EQ(InsertWinner(), 1);
  EXPECT_EQ(problems_, (std::vector<std::string>{
                           "another copy of the game is saving 'DATA/one.cfg'; waiting",
                           NotSaved + "cannot lock 'DATA/one.cfg.lock': another copy of the game has held it "
                                      "for 300 ms"}));
  EXPECT_EQ(Contents("DATA/one.cfg"), valid);
  // The next save, while the other copy still holds on, waits a tenth as long.
  problems_.clear();
  Sound.SoundOn = false;
  WriteSettings();
  EXPECT_EQ(problems_, (std::vector<std::string>{
                           "another copy of the game is saving 'DATA/one.cfg'; waiting",
                           NotSaved + "cannot lock 'DATA/one.cfg.lock': another copy of the game has held it "
                                      "for 30 ms"}));
  EXPECT_EQ(Contents("DATA/one.cfg"), valid);
  // Once the other copy lets go, the next save has this run's winner too.
  otherCopy.Release();
  problems_.clear();
  Settings.WinnersTable[WinnerEntries] = {"later", 400000};
  EXPECT_EQ(InsertWinner(), 2);
  EXPECT_TRUE(problems_.empty()) << problems_.front();
  Settings = SettingsUnit{};
  ReadSettings();
  EXPECT_EQ(Settings.WinnersTable[1].Name, "waiting");
  EXPECT_EQ(Settings.WinnersTable[2].Name, "later");
}

#endif

}  // namespace
}  // namespace glimdra
