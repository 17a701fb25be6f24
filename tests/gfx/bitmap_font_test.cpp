// Bitmap fonts: the glyph table, the text box and placement.
#include "gfx/bitmap_font.h"

#include <gtest/gtest.h>

#include "gfx/sheet_codec.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

// Builds small fonts on disk, loads them through the real loader and checks what the text writers
// leave on a surface and in the font's Last fields. Because each glyph is one solid colour equal
// to its frame number, a single pixel tells which frame was drawn, and 0 means nothing was. The
// tests go from character lookup to placement, centring and clipping, then to empty text and to
// fonts that are missing or released.
constexpr int32_t kGlyphHeight = 5;

// A font whose glyph f is a solid block of colour f, so the colour found on
// the target tells which frame was drawn.
TBitmapFont MakeFont(int32_t frames, int32_t width) {
  // Frames are stacked vertically and numbered from 1: frame 2 fills rows 5 to 9 with colour 2.
  // Colours are bytes, so more than 255 frames would no longer be told apart.
  Surface strip(width, frames * kGlyphHeight);
  for (int32_t f = 1; f <= frames; ++f)
    std::fill(strip.Row((f - 1) * kGlyphHeight), strip.Row(f * kGlyphHeight - 1) + width,
              static_cast<uint8_t>(f));
  testing::TempFolder folder;
  EXPECT_TRUE(WriteSheetFile(folder.At("DATA/FONT.cnz"), strip, {frames, width, kGlyphHeight, 0, 0}, true));
  TBitmapFont font;
  // The name differs from the written one in case and separator, so the load also depends on the
  // lookup bridging both.
  LoadFont(font, folder.Folders(), "DATA\\font.cnz");
  EXPECT_TRUE(font.Glyphs.Loaded);
  return font;
}

// The frame drawn at each glyph position of a text written at (x, 0).
std::vector<int> FramesDrawn(const Surface& target, int32_t x, int32_t width, size_t count) {
  std::vector<int> frames;
  for (size_t i = 0; i < count; ++i)
    frames.push_back(PeekPixel(target, x + static_cast<int32_t>(i) * (width + 1), 0));
  return frames;
}

TEST(Font, GlyphTable) {
  const TBitmapFont font = MakeFont(43, 4);
  // Both letter cases share frames 1 to 26; a character without a glyph of its own gets the last
  // frame, here 43.
  const std::pair<unsigned char, int32_t> table[] = {
      {'A', 1},  {'Z', 26}, {'a', 1},  {'z', 26}, {'H', 8},  {'i', 9},  {'0', 27}, {'9', 36},
      {' ', 37}, {'.', 38}, {',', 39}, {'@', 40}, {'_', 41}, {'*', 42}, {'-', 43}, {'[', 43},
      {'`', 43}, {'{', 43}, {'/', 43}, {':', 43}, {0, 43},   {255, 43}, {'?', 43}, {200, 43},
  };
  for (auto [ch, frame] : table) EXPECT_EQ(GlyphFrame(font, ch), frame) << static_cast<int>(ch);
}

TEST(Font, WritesTheGlyphsOfTheText) {
  struct Case {
    int32_t frames;
    const char* text;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {43, "Hi", {8, 9}},
      {43, "hI", {8, 9}},
      {43, "1-2", {28, 43, 29}},
      {42, "1-2", {28, 42, 29}},  // with 42 frames an unknown character shows as '*'
      {43, "Az09 .,@_*", {1, 26, 27, 36, 37, 38, 39, 40, 41, 42}},
  };
  for (const Case& c : cases) {
    TBitmapFont font = MakeFont(c.frames, 6);
    Surface target(200, 20);
    WriteText(font, 10, 0, c.text, target);
    EXPECT_EQ(FramesDrawn(target, 10, 6, c.expected.size()), c.expected) << c.text;
  }
}

TEST(Font, BoxAndPlacement) {
  TBitmapFont font = MakeFont(43, 7);
  Surface target(100, 20);
  WriteText(font, 20, 3, "abc", target);
  EXPECT_EQ(font.LastX, 20);
  EXPECT_EQ(font.LastY, 3);
  // Three glyphs of 7 + 1 columns: the gap after the last one counts too, as does one extra row in
  // the height.
  EXPECT_EQ(font.LastWidth, 24);
  EXPECT_EQ(font.LastHeight, kGlyphHeight + 1);
  // Glyphs at x, x + 8 and x + 16, each 7 wide with one column of gap.
  for (int32_t col = 18; col < 46; ++col) {
    const int32_t offset = col - 20;
    // Column 27 has offset 7, a gap, so 0; column 28 has offset 8, so colour 2.
    const int expected = offset < 0 || offset >= 24 || offset % 8 == 7 ? 0 : 1 + offset / 8;
    EXPECT_EQ(PeekPixel(target, col, 3), expected) << col;
  }
  EXPECT_EQ(PeekPixel(target, 20, 3 + kGlyphHeight - 1), 1);
  EXPECT_EQ(PeekPixel(target, 20, 3 + kGlyphHeight), 0);
}

TEST(Font, CentredTextTruncatesHalfTheWidth) {
  TBitmapFont font = MakeFont(43, 8);
  Surface target(640, 400);
  WriteTextCentred(font, 320, 10, "abc", target);
  EXPECT_EQ(font.LastX, 307);  // width 27, half 13
  EXPECT_EQ(font.LastWidth, 27);
  EXPECT_EQ(PeekPixel(target, 306, 10), 0);
  EXPECT_EQ(PeekPixel(target, 307, 10), 1);
  WriteTextCentred(font, 5, 0, "ab", target);
  // Two glyphs are 18 wide, so the box starts at -4: it isn't held inside the target.
  EXPECT_EQ(font.LastX, 5 - 9);
}

TEST(Font, EmptyTextDrawsNothingAndStillMovesTheBox) {
  TBitmapFont font = MakeFont(43, 7);
  // A stale value, so the 0 below proves that empty text resets the width.
  font.LastWidth = 99;
  Surface target(50, 20);
  WriteText(font, 12, 4, "", target);
  EXPECT_EQ(font.LastX, 12);
  EXPECT_EQ(font.LastY, 4);
  EXPECT_EQ(font.LastWidth, 0);
  EXPECT_EQ(target.Pixels, Surface(50, 20).Pixels);
}

TEST(Font, TextPastTheRightEdgeIsClippedGlyphByGlyph) {
  TBitmapFont font = MakeFont(43, 7);
  Surface target(640, 10);
  WriteText(font, 630, 0, "abcd", target);
  for (int32_t col = 630; col <= 636; ++col) EXPECT_EQ(target.Row(0)[col], 1) << col;
  EXPECT_EQ(target.Row(0)[637], 0);
  EXPECT_EQ(target.Row(0)[638], 2);
  EXPECT_EQ(target.Row(0)[639], 2);
  // The box keeps the full 4 * 8 columns, though only the first glyph and two columns of the
  // second fit.
  EXPECT_EQ(font.LastWidth, 32);
  int drawn = 0;
  for (uint8_t p : target.Pixels) drawn += p != 0;
  // Counting over the whole target also catches pixels that wrapped into another row.
  EXPECT_EQ(drawn, (7 + 2) * kGlyphHeight);
}

TEST(Font, MissingFontDrawsNothingButKeepsItsBox) {
  testing::TempFolder folder;
  TBitmapFont font;
  font.Glyphs.FrameWidth = 5;  // what a damaged file left behind
  font.Glyphs.FrameHeight = 9;
  LoadFont(font, folder.Folders(), "DATA\\FNT6SWB.cnz");
  EXPECT_FALSE(font.Glyphs.Loaded);
  EXPECT_EQ(font.Glyphs.Mode, ModeKeyed);
  Surface target(100, 20);
  WriteTextCentred(font, 50, 2, "Hello", target);
  // The failed load leaves the frame size alone, so five letters measure 5 * (5 + 1) = 30, and
  // centring gives 50 - 15 = 35.
  EXPECT_EQ(font.LastWidth, 30);
  EXPECT_EQ(font.LastHeight, 10);
  EXPECT_EQ(font.LastX, 35);
  EXPECT_EQ(target.Pixels, Surface(100, 20).Pixels);
}

TEST(Font, ReleaseUnloadsTheGlyphs) {
  TBitmapFont font = MakeFont(42, 3);
  ReleaseFont(font);
  EXPECT_FALSE(font.Glyphs.Loaded);
  Surface target(20, 20);
  WriteText(font, 0, 0, "A", target);
  EXPECT_EQ(target.Pixels, Surface(20, 20).Pixels);
  // A second release must be harmless and leave the font unloaded.
  ReleaseFont(font);
  EXPECT_FALSE(font.Glyphs.Loaded);
}

}  // namespace
}  // namespace glimdra
