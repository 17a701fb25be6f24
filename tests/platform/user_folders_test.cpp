/*
 * Checks how the pictures folder is chosen from the home folder, an environment value and the text
 * of the desktop's folder settings. A non-empty environment value wins, then the last
 * XDG_PICTURES_DIR line, and Pictures under home is the default.
 */
#include "platform/user_folders.h"

#include <gtest/gtest.h>

namespace glimdra {
namespace {

TEST(UserFoldersTest, PicturesFolderFollowsTheDesktopsChoice) {
  const std::string home = "/home/ann";
  const struct {
    // Null is a variable that is not set; it and the empty string both leave the choice to
    // userDirs.
    const char* environment;
    const char* userDirs;
    const char* expected;
  } cases[] = {
      {nullptr, "", "/home/ann/Pictures"},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
      {nullptr, "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics\"\r\n",
       "/data/pics"},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ann/B"},  // last wins
      {nullptr, "XDG_PICTURES_DIR=\"relative/pics\"\n", "/home/ann/Pictures"},  // only absolute folders count
      {nullptr, "#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", "/home/ann/Pictures"},
      {"/env/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/env/pics"},
      {"", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},  // empty means unset
  };
  for (const auto& c : cases)
    EXPECT_EQ(PicturesFolderFrom(home, c.environment, c.userDirs), c.expected) << c.userDirs;
}

}  // namespace
}  // namespace glimdra
