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

#include <string>

#include "sprite_sheets.h"
#include "support/golden.h"

namespace glimdra::art {
namespace {

void CheckGolden(const SheetArt& sheet, int frame) {
  const std::string base = sheet.FileName.substr(0, sheet.FileName.find('.'));
  const int32_t h = sheet.Trailer.FrameHeight;
  testing::ExpectGolden("sprite_" + base + "_" + std::to_string(frame) + ".txt",
                        testing::PictureAsText(sheet.Strip, (frame - 1) * h, h));
}

TEST(SpriteGolden, FloorTileStyleZero) { CheckGolden(DrawTileSheet(), 1); }
TEST(SpriteGolden, HeroStanding) { CheckGolden(DrawHeroSheet(), 1); }
TEST(SpriteGolden, HeartFirstBeat) { CheckGolden(DrawHeartSheet(), 1); }
TEST(SpriteGolden, FirstFriend) { CheckGolden(DrawFriendSheet(), 1); }

}  // namespace
}  // namespace glimdra::art
