#include "sdl/screenshot.h"

#include <gtest/gtest.h>

namespace glimdra::sdl {
namespace {

TEST(ScreenshotTest, PicturesFolderFollowsTheDesktopsChoice) {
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

TEST(ScreenshotTest, FileNameCarriesDateAndTime) {
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 1;
  when.tm_mday = 9;
  when.tm_hour = 7;
  when.tm_min = 5;
  when.tm_sec = 3;
  EXPECT_EQ(ScreenshotFileName(when), "glimdra-2024-02-09-070503.png");
}

}  // namespace
}  // namespace glimdra::sdl
