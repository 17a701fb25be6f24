/*
 * Checks how a program picks its folders: a shared one for artwork, the user's own for whatever is
 * written, and a configuration folder for options. The folder tests build small trees in a
 * temporary folder and ask for paths in them; the options test only compares text. Switching to
 * the user's folder changes the working directory and the fallback, both of which belong to the
 * whole process.
 */
#include "sdl/data_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/game_path.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
 protected:
  // The fallback outlives a test, so it is cleared here, even after a failed ASSERT, or later
  // tests would resolve names in this one's folder.
  void TearDown() override { SetGameDataFallback(""); }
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
  // Only this folder is new since the first check, and it alone turns the same question's answer
  // to empty.
  fs::create_directories(Here("prefix/bin/DATA"));
  EXPECT_EQ(SharedDataFolderFor(Here("prefix/bin/"), "../share/glimdra"), "");
  EXPECT_EQ(SharedDataFolderFor(Here("elsewhere/"), "../share/glimdra"), "");
  EXPECT_EQ(SharedDataFolderFor("", "../share/glimdra"), "");
}

TEST_F(DataFoldersTest, ArtworkFromTheSharedFolderSettingsInTheUsersFolder) {
  folder_.WriteFile("share/DATA/Field9.bg", {1});
  folder_.WriteFile("share/DATA/one.sf", {2});
  folder_.WriteFile("user/DATA/one.sf", {3});  // the user's own copy wins
  ASSERT_TRUE(UseUserDataFolder(Here("user/"), Here("share")));
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(fs::path(cwd), fs::path(Here("user")));
  // The user's DATA has no such file, so the shared one answers, under its spelling on disk.
  EXPECT_EQ(ResolveGamePath("DATA\\FIELD9.BG"), Here("share") + "/DATA/Field9.bg");
  // Relative, because the user's folder is now the working directory.
  EXPECT_EQ(ResolveGamePath("data/one.sf"), "DATA/one.sf");
  // Not in either folder: a file to be created, in the user's folder.
  EXPECT_EQ(ResolveGamePath("DATA\\one.cfg"), "DATA/one.cfg");
  // Leaving the folder is refused in both places.
  EXPECT_EQ(ResolveGamePath("..\\share\\DATA\\Field9.bg"), "");
  SetGameDataFallback("");
  EXPECT_EQ(ResolveGamePath("DATA\\FIELD9.BG"), "DATA/FIELD9.BG");
}

TEST_F(DataFoldersTest, UserFolderIsCreatedWithItsDataFolder) {
  fs::create_directories(Here("new"));
  // The shared folder does not exist here, and the call still succeeds.
  ASSERT_TRUE(UseUserDataFolder(Here("new"), Here("share")));
  EXPECT_TRUE(fs::is_directory(Here("new/DATA")));
  EXPECT_FALSE(UseUserDataFolder(Here("missing/deeper"), Here("share")));
  EXPECT_FALSE(UseUserDataFolder("", Here("share")));
}

// The options file (app/options_file.h) lives in the configuration folder.
TEST_F(DataFoldersTest, TheOptionsFileLivesInTheConfigurationFolder) {
  EXPECT_EQ(OptionsFilePathFor("/home/ann/.cfg", "/home/ann"), "/home/ann/.cfg/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor("/home/ann/.cfg/", "/home/ann"), "/home/ann/.cfg/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor(nullptr, "/home/ann"), "/home/ann/.config/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor("", "/home/ann"), "/home/ann/.config/glimdra/glimdra.ini");
  // A relative value counts as unset, like null and empty.
  EXPECT_EQ(OptionsFilePathFor("relative", "/home/ann"), "/home/ann/.config/glimdra/glimdra.ini");
  EXPECT_EQ(OptionsFilePathFor(nullptr, nullptr), "");
}

}  // namespace
}  // namespace glimdra::sdl
