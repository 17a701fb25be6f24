// Golden pictures of a few play sprite frames, so that an unintended change
// to the drawing code shows up. Each golden file under tests/golden/ holds
// one frame as text: a line per row, two hex digits (the palette index) per
// pixel, 00 transparent.
//
// After a deliberate change to the artwork, look at the new pictures
// (glimdra-assets --preview DIR) and then rewrite the golden files with
//   GLIMDRA_REGENERATE=1 ctest -R SpriteGolden
// and review the diff of tests/golden/ before committing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "sprite_sheets.h"

namespace glimdra::art {
namespace {

std::string GoldenDir() {
  const std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/../golden/";
}

std::string FrameAsText(const SheetArt& sheet, int frame) {
  std::string text;
  char hex[3];
  const int h = sheet.Trailer.FrameHeight;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < sheet.Trailer.FrameWidth; ++x) {
      std::snprintf(hex, sizeof hex, "%02x", sheet.Strip.Row((frame - 1) * h + y)[x]);
      text += hex;
    }
    text += '\n';
  }
  return text;
}

void CheckGolden(const SheetArt& sheet, int frame) {
  const std::string base = sheet.FileName.substr(0, sheet.FileName.find('.'));
  const std::string path = GoldenDir() + "sprite_" + base + "_" + std::to_string(frame) + ".txt";
  const std::string actual = FrameAsText(sheet, frame);
  const char* regenerate = std::getenv("GLIMDRA_REGENERATE");
  if (regenerate && std::string(regenerate) == "1") {
    std::ofstream(path, std::ios::trunc) << actual;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "missing " << path << "; create it with GLIMDRA_REGENERATE=1";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_TRUE(expected.str() == actual) << base << " frame " << frame << " differs from " << path;
}

TEST(SpriteGolden, FloorTileStyleZero) { CheckGolden(DrawTileSheet(), 1); }
TEST(SpriteGolden, HeroStanding) { CheckGolden(DrawHeroSheet(), 1); }
TEST(SpriteGolden, HeartFirstBeat) { CheckGolden(DrawHeartSheet(), 1); }
TEST(SpriteGolden, FirstFriend) { CheckGolden(DrawFriendSheet(), 1); }

}  // namespace
}  // namespace glimdra::art
