#include "sdl/data_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/game_path.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
 protected:
  glimdra::testing::TempFolder folder_;
  std::string Here(const std::string& relative) const { return folder_.Path() + "/" + relative; }
};

TEST_F(DataFoldersTest, SharedFolderOnlyForAnInstalledProgram) {
  fs::create_directories(Here("prefix/bin"));
  fs::create_directories(Here("prefix/share/glimdra/DATA"));
  fs::create_directories(Here("build/DATA"));
  EXPECT_EQ(SharedDataFolderFor(Here("prefix/bin/"), "../share/glimdra"),
            Here("prefix/bin/../share/glimdra"));
  // A program beside its own DATA (the build folder) works as it always did.
  EXPECT_EQ(SharedDataFolderFor(Here("build/"), "../share/glimdra"), "");
  fs::create_directories(Here("prefix/bin/DATA"));
  EXPECT_EQ(SharedDataFolderFor(Here("prefix/bin/"), "../share/glimdra"), "");
  EXPECT_EQ(SharedDataFolderFor(Here("elsewhere/"), "../share/glimdra"), "");
  EXPECT_EQ(SharedDataFolderFor("", "../share/glimdra"), "");
}

TEST_F(DataFoldersTest, ArtworkFromTheSharedFolderSettingsInTheUsersFolder) {
  folder_.WriteFile("share/DATA/Field9.bg", {1});
  folder_.WriteFile("share/DATA/one.sf", {2});
  folder_.WriteFile("user/DATA/one.sf", {3});  // the user's own copy wins
  const fs::path before = fs::current_path();
  GameFolders folders;
  ASSERT_TRUE(UserDataFolders(Here("user/"), Here("share"), folders));
  // The folders are the game's; the program's current folder stays.
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(ResolveGamePath(folders, "DATA\\FIELD9.BG"), Here("share") + "/DATA/Field9.bg");
  EXPECT_EQ(ResolveGamePath(folders, "data/one.sf"), Here("user") + "/DATA/one.sf");
  // Not in either folder: a file to be created, in the user's folder.
  EXPECT_EQ(ResolveGamePath(folders, "DATA\\one.cfg"), Here("user") + "/DATA/one.cfg");
  // Leaving the folder is refused in both places.
  EXPECT_EQ(ResolveGamePath(folders, "..\\share\\DATA\\Field9.bg"), "");
  folders.Shared.clear();
  EXPECT_EQ(ResolveGamePath(folders, "DATA\\FIELD9.BG"), Here("user") + "/DATA/FIELD9.BG");
}

TEST_F(DataFoldersTest, UserFolderIsCreatedWithItsDataFolder) {
  fs::create_directories(Here("new"));
  GameFolders folders;
  ASSERT_TRUE(UserDataFolders(Here("new"), Here("share"), folders));
  EXPECT_TRUE(fs::is_directory(Here("new/DATA")));
  EXPECT_EQ(folders.Data, Here("new"));
  EXPECT_EQ(folders.Shared, Here("share"));
  EXPECT_FALSE(UserDataFolders(Here("missing/deeper"), Here("share"), folders));
  EXPECT_FALSE(UserDataFolders("", Here("share"), folders));
  folder_.WriteFile("file/DATA", {1});  // DATA there, but no folder
  EXPECT_FALSE(UserDataFolders(Here("file"), Here("share"), folders));
}

// --data DIR: the folder must hold DATA (in any letter case); it is named,
// never entered.
TEST_F(DataFoldersTest, ChosenFolderMustHoldData) {
  fs::create_directories(Here("game/data"));
  fs::create_directories(Here("empty"));
  folder_.WriteFile("plain", {1});
  const fs::path before = fs::current_path();
  GameFolders folders;
  std::string why;
  ASSERT_TRUE(ChosenDataFolder(Here("game"), folders, why)) << why;
  EXPECT_EQ(folders.Data, Here("game"));
  EXPECT_EQ(ResolveGamePath(folders, "DATA\\one.cfg"), Here("game") + "/data/one.cfg");
  const struct {
    std::string folder, why;
  } refused[] = {
      {Here("empty"), "'" + Here("empty") + "' holds no DATA folder"},
      {Here("plain"), "'" + Here("plain") + "' is not a folder"},
      {Here("nowhere"), "'" + Here("nowhere") + "' is not a folder"},
  };
  for (const auto& c : refused) {
    GameFolders untouched{"kept", ""};
    EXPECT_FALSE(ChosenDataFolder(c.folder, untouched, why)) << c.folder;
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(untouched.Data, "kept");
  }
  EXPECT_EQ(fs::current_path(), before);
}

// The options file (app/options_file.h) lives in the configuration folder.
TEST_F(DataFoldersTest, TheOptionsFileLivesInTheConfigurationFolder) {
  EXPECT_EQ(OptionsFilePathFor("/home/ann/.cfg", "/home/ann"), "/home/ann/.cfg/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor("/home/ann/.cfg/", "/home/ann"), "/home/ann/.cfg/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor(nullptr, "/home/ann"), "/home/ann/.config/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor("", "/home/ann"), "/home/ann/.config/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor("relative", "/home/ann"), "/home/ann/.config/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor(nullptr, nullptr), "");
}

}  // namespace
}  // namespace glimdra::sdl
