#include "platform/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/posix_calls.h"

namespace glimdra {
namespace {

TEST(UserFoldersTest, PicturesFolderFollowsTheDesktopsChoice) {
  const std::string home = "/home/ann";
  const struct {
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

#ifndef _WIN32
// A relative XDG folder is no folder at all, as the XDG rules say: it is
// dropped before any library reads it; absolute ones and the absolute
// entries of the lists stay.
TEST(UserFoldersTest, RelativeXdgFoldersAreIgnored) {
  const struct {
    const char* name;
    const char* value;
    const char* kept;  // nullptr: unset
  } cases[] = {
      {"XDG_DATA_HOME", "data", nullptr},
      {"XDG_CONFIG_HOME", "./config", nullptr},
      {"XDG_STATE_HOME", "/home/ann/.state", "/home/ann/.state"},
      {"XDG_CACHE_HOME", "~/.cache", nullptr},
      {"XDG_RUNTIME_DIR", "", nullptr},
      {"XDG_DATA_DIRS", "share:/usr/local/share::/usr/share", "/usr/local/share:/usr/share"},
      {"XDG_CONFIG_DIRS", "etc:more", nullptr},
  };
  for (const auto& c : cases) setenv(c.name, c.value, 1);
  IgnoreRelativeXdgFolders();
  for (const auto& c : cases) {
    const char* now = std::getenv(c.name);
    if (c.kept)
      EXPECT_STREQ(now, c.kept) << c.name;
    else
      EXPECT_EQ(now, nullptr) << c.name << " = " << now;
    unsetenv(c.name);
  }
}
#endif

}  // namespace
}  // namespace glimdra
