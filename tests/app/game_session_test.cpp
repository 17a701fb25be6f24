// The one start and end of a game: the steps only in their order, the
// game's files read and written in the folders given (never the current
// folder), a run's own table left unwritten, and one end that takes down
// what was brought up.
#include "app/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/form.h"
#include "app/recorded_run.h"
#include "base/window_host.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/game_graphics.h"
#include "sound/audio_device.h"
#include "support/counting_host.h"
#include "support/recording_audio.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    fs::copy(fs::path(testing::BuildDir()) / "DATA", folder_.At("DATA"), fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(folder_.At("DATA")))
      if (entry.path().extension() == ".cfg") fs::remove(entry.path());
  }
  void TearDown() override {
    UseLevelPack({}, {});
    testing::ResetAllModules();
  }
  testing::TempFolder folder_;
  testing::CountingHost host_;
  testing::RecordingAudio audio_;
};

TEST_F(GameSessionTest, TheGameStartsFromItsFoldersAndEndsInOnePlace) {
  const fs::path before = fs::current_path();
  {
    GameSession session(folder_.Folders());
    std::string report;
    ASSERT_TRUE(session.ChooseLevels({}, report)) << report;
    EXPECT_EQ(PlayableLevelCount(), 9);
    session.StartModules(&audio_, nullptr, false);
    EXPECT_EQ(&Audio(), &audio_);
    // The artwork and the settings file are the given folder's.
    EXPECT_TRUE(GGraph.FNT6MWB.Glyphs.Loaded);
    EXPECT_EQ(fs::file_size(folder_.At("DATA/one.cfg")), 636u);
    session.ShowGame(&host_, 7);
    EXPECT_EQ(&Host(), &host_);
    EXPECT_EQ(session.Reached(), GameSession::Step::GameShown);
    session.End();
    EXPECT_EQ(session.Reached(), GameSession::Step::Ended);
    EXPECT_FALSE(GGraph.FNT6MWB.Glyphs.Loaded);  // the form destroyed frees the artwork
    EXPECT_NE(&Host(), &host_);
    EXPECT_NE(&Audio(), &audio_);
    session.End();  // a second end does nothing
  }
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_FALSE(fs::exists("DATA/one.cfg")) << "a file of the game landed in the current folder";
}

TEST_F(GameSessionTest, APlayedBackRunBringsItsSeedAndTableAndLeavesThePlayersFileAlone) {
  RecordedRun run;
  run.Seed = 4242;
  run.Settings = {{"WinnerName1", "Zed"}, {"WinnerScore1", "123456"}};
  {
    GameSession session(folder_.Folders());
    session.KeepLevels();
    EXPECT_EQ(session.StartModules(nullptr, &run, false), 4242u);
    EXPECT_EQ(Settings.WinnersTable[1].Name, "Zed");
    EXPECT_EQ(Settings.WinnersTable[1].Score, 123456);
    session.ShowGame(&host_, 4242);
    WriteSettings();
    EXPECT_FALSE(fs::exists(folder_.At("DATA/one.cfg"))) << "the run's table was saved over the player's";
  }
  // The session's end gives the player's file back to the game.
  ReadSettings(folder_.Folders());
  EXPECT_EQ(fs::file_size(folder_.At("DATA/one.cfg")), 636u);
}

TEST_F(GameSessionTest, LevelsThatDoNotLoadLeaveTheSessionWhereItWas) {
  GameSession session(folder_.Folders());
  std::string report;
  LevelChoice choice;
  choice.LevelsFile = folder_.At("none.pack");
  EXPECT_FALSE(session.ChooseLevels(choice, report));
  EXPECT_NE(report.find(choice.LevelsFile), std::string::npos) << report;
  EXPECT_EQ(session.Reached(), GameSession::Step::Nothing);
  // The built-in levels can still be chosen instead.
  EXPECT_TRUE(session.ChooseLevels({}, report));
  EXPECT_EQ(session.Reached(), GameSession::Step::LevelsChosen);
}

// The order carries meaning (the levels choose the settings file the
// modules read): a front end that breaks it is stopped, not played.
TEST(GameSessionDeathTest, AStepOutOfOrderStopsTheProgram) {
  const struct {
    const char* what;
    void (*steps)();
  } cases[] = {
      {"the modules", [] { GameSession({}).StartModules(nullptr, nullptr, false); }},
      {"showing the game",
       [] {
         GameSession session({});
         session.KeepLevels();
         session.ShowGame(nullptr, 1);
       }},
      {"the levels twice",
       [] {
         GameSession session({});
         session.KeepLevels();
         session.KeepLevels();
       }},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.steps(), "out of order") << c.what;
}

}  // namespace
}  // namespace glimdra
