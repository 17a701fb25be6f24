#include "app/editor_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/edited_pack.h"
#include "base/key_array.h"
#include "base/problem_report.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

// A new pack (one level with just the start) in an empty folder.
class EditorScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    levelSet_ = LevelSet;
    SetHost(&screen_);
    FormCreateWithSeed(1);
    FormShow();
  }
  void TearDown() override {
    SetHost(nullptr);
    LevelSet = levelSet_;
    testing::ResetAllModules();
  }
  void Key(int32_t key) { screen_.Key(key, false, false); }

  testing::TempFolder folder_;
  LevelSetUnit levelSet_;
  testing::CountingHost window_;
  EditorScreen screen_{window_, folder_.Path() + "/new.pack", ""};
};

TEST_F(EditorScreenTest, ThePictureIsRedrawnOnlyAfterAChange) {
  screen_.Present();
  EXPECT_EQ(window_.repaints, 1);
  screen_.Present();
  screen_.Tick();
  screen_.Present();
  EXPECT_EQ(window_.repaints, 1);
  Key(vk::Right);
  screen_.Present();
  EXPECT_EQ(window_.repaints, 2);
  EXPECT_EQ(Game.GameState, gsStart);  // editing runs no game tick
  EXPECT_EQ(GlimdraForm.Firings, 0);
}

TEST_F(EditorScreenTest, TheLevelIsLoadedIntoTheGameOnlyWhenItChanges) {
  screen_.Present();
  EXPECT_EQ(Levels.Floor(1, 1), fkFloor);
  EXPECT_EQ(Levels.Floor(2, 1), fkHole);
  // A mark on the grids: drawing and moving the cursor leave it, so
  // nothing is loaded again for them.
  Levels.Floor(5, 5) = fkExit;
  Key(vk::Right);
  screen_.Present();
  EXPECT_EQ(Levels.Floor(5, 5), fkExit);
  Key(vk::Space);  // the floor brush on (2,1): the level changed
  screen_.Present();
  EXPECT_EQ(Levels.Floor(2, 1), fkFloor);
  EXPECT_EQ(Levels.Floor(5, 5), fkHole);
  EXPECT_EQ(Hero.PlayerCol, 1);
  EXPECT_EQ(Hero.PlayerRow, 1);
}

TEST_F(EditorScreenTest, ATestPlayRunsTheGameAndTheEditorComesBackWhenItEnds) {
  Key(vk::Right);
  for (int i = 0; i < 10; ++i) Key(vk::Tab);  // the exit brush
  Key(vk::Space);
  screen_.Present();
  Key(vk::KeyP);
  ASSERT_FALSE(screen_.Editing());
  const int repaintsBefore = window_.repaints;
  screen_.Present();  // play shows its own pictures
  EXPECT_EQ(window_.repaints, repaintsBefore);
  for (int i = 0; i < 20 && Game.GameState != gsPlay; ++i) screen_.Tick();
  ASSERT_EQ(Game.GameState, gsPlay);
  FormKeyDown(vk::Right);
  for (int i = 0; i < 200 && !screen_.Editing(); ++i) screen_.Tick();
  EXPECT_TRUE(screen_.Editing());
  EXPECT_EQ(Game.GameState, gsStart);
  EXPECT_FALSE(AnyKeyDown());
  // The maze the game played on is the edited level again.
  screen_.Present();
  EXPECT_EQ(Levels.Floor(2, 1), fkExit);
  EXPECT_EQ(Hero.PlayerCol, 1);
}

// Each test play ends in one way, and the editor says which.
TEST_F(EditorScreenTest, ATestPlayIsAPackGameOnTheLevelAndTheStatusSaysHowItEnded) {
  struct Case {
    const char* name;
    const char* firstRow;  // start at (1,1), the hero walks right
    const char* params;
    int32_t key;  // held from the start of play
    const char* outcome;
  };
  const Case cases[] = {
      {"won", "RbE Rp              ", "0 30", vk::Right, "Won with score "},
      {"fell", "Rb  Rp              ", "0 30", vk::Right, "Lost a life"},
      {"time out", "Rb  Rp              ", "0 01", 0, "Time out"},
      {"left", "RbE Rp              ", "0 30", vk::KeyE, "Left with E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Where a game of the pack would keep its table.
    std::filesystem::create_directories(folder_.Path() + "/DATA");
    EditorScreen screen(window_, folder_.Path() + "/" + c.name + ".pack", "");
    SetHost(&screen);
    editor::EditorModel& model = const_cast<editor::EditorModel&>(screen.Session().Model);
    model.Levels[0].Rows[0] = c.firstRow;
    model.Levels[0].Params = c.params;
    screen.Key(vk::KeyP, false, false);
    ASSERT_FALSE(screen.Editing());
    EXPECT_FALSE(Game.PracticeMode);
    EXPECT_EQ(Levels.Items(3, 1), itFriend) << "friends stay, as in a pack game";
    for (int i = 0; i < 40 && Game.GameState != gsPlay; ++i) screen.Tick();
    ASSERT_EQ(Game.GameState, gsPlay);
    if (c.key) FormKeyDown(c.key);
    for (int i = 0; i < 3000 && !screen.Editing(); ++i) screen.Tick();
    ASSERT_TRUE(screen.Editing());
    const std::string& status = screen.Session().Model.Status;
    EXPECT_EQ(status.rfind(c.outcome, 0), 0u) << status;
    if (std::string(c.name) == "won") {
      EXPECT_NE(status.find(" seconds left"), std::string::npos) << status;
    }
    EXPECT_EQ(Game.GameState, gsStart);
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() + "/DATA"))
      EXPECT_NE(entry.path().filename().string().rfind("pack-", 0), 0u)
          << "a test play made " << entry.path();
  }
}

TEST_F(EditorScreenTest, APackWithAnErrorIsPutInUseAndItsMessagesAreDrawnOverTheEditor) {
  // Level 1 has two starts (an error) and a 'Q' floor (a warning).
  std::string text = "\"Bad\"\n\"0 30\"\n\"RbRbQ               \"\n";
  for (int i = 0; i < 9; ++i) text += "\"                    \"\n";
  const std::string path = folder_.Path() + "/bad.pack";
  std::ofstream(path) << text;
  ASSERT_TRUE(UseEditedPack(path));
  ASSERT_EQ(LevelSet.Pack.size(), 1u);
  EditorScreen screen(window_, path, "");
  SetHost(&screen);
  ASSERT_EQ(screen.Session().Model.Messages.size(), 2u);
  // The page over the editor, redrawn as it opens and closes (its picture
  // is the view's to test, with the artwork).
  screen.Present();
  const int repaints = window_.repaints;
  screen.Key('M', false, false);
  screen.Present();
  EXPECT_EQ(screen.Session().Mode, editor::EditorMode::ShowingMessages);
  EXPECT_EQ(window_.repaints, repaints + 1);
  screen.Key('X', false, false);
  screen.Present();
  EXPECT_EQ(screen.Session().Mode, editor::EditorMode::Editing);
  EXPECT_EQ(window_.repaints, repaints + 2);
  // A level with errors is not played; the status says why.
  screen.Key(vk::KeyP, false, false);
  EXPECT_TRUE(screen.Editing());
  EXPECT_NE(screen.Session().Model.Status.find("second start"), std::string::npos);

  // One short of its twelve lines, the pack cannot be split into levels;
  // each fault is one report that names the file and the line.
  std::vector<std::string> problems;
  SetProblemListener([&](const std::string& problem) { problems.push_back(problem); });
  std::ofstream(path) << "\"Short\"\nnot quoted\n";
  EXPECT_FALSE(UseEditedPack(path));
  SetProblemListener(nullptr);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                path + ":2: expected a text between double quotes",
                path + ":1: level 1 is incomplete: 2 of its 12 lines (name, parameters, ten rows)"}));
}

}  // namespace
}  // namespace glimdra
