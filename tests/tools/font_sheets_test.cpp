// The seven generated fonts: frame counts and sizes the game's layouts rely
// on, a shared design for the five small fonts, and a golden picture of a
// line of text written through the game's own loader and WriteText.
//
// The golden picture lives in tests/golden/font_small_text.txt: one line per
// row, two hex digits (the palette index) per pixel, 00 where nothing was
// drawn. After a deliberate change to the letters, look at the fonts
// (glimdra-assets --preview DIR), then rewrite the file with
//   GLIMDRA_REGENERATE=1 ctest -R FontGolden
// and review its diff before committing it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "artwork.h"
#include "gfx/bitmap_font.h"
#include "gfx/sheet_codec.h"
#include "support/golden.h"

namespace glimdra::art {
namespace {

std::map<std::string, SheetArt> Fonts() {
  SheetList list;
  DrawFonts(list);
  std::map<std::string, SheetArt> byName;
  for (SheetArt& s : list) byName[s.FileName] = std::move(s);
  return byName;
}

const char* const SmallFonts[] = {"FNT6SWB.cnz", "FNT6SGB.cnz", "FNT6SRB.cnz", "FNT6SYB.cnz", "FNT6SCB.cnz"};

bool FrameEmpty(const SheetArt& s, int frame) {
  const int h = s.Trailer.FrameHeight;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < s.Trailer.FrameWidth; ++x)
      if (s.Strip.Row((frame - 1) * h + y)[x] != 0) return false;
  return true;
}

std::string FrameShape(const SheetArt& s, int frame) {
  std::string shape;
  const int h = s.Trailer.FrameHeight;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < s.Trailer.FrameWidth; ++x) shape += s.Strip.Row((frame - 1) * h + y)[x] ? '#' : '.';
  return shape;
}

TEST(FontSheets, EveryFontHasItsFramesAndSize) {
  const auto fonts = Fonts();
  const struct {
    const char* file;
    int w, h;
  } expected[] = {{"FNT6MWB.cnz", 18, 24}, {"FNT6SWBB.cnz", 26, 30}, {"FNT6SWB.cnz", 14, 16},
                  {"FNT6SGB.cnz", 14, 16}, {"FNT6SRB.cnz", 14, 16},  {"FNT6SYB.cnz", 14, 16},
                  {"FNT6SCB.cnz", 14, 16}};
  ASSERT_EQ(fonts.size(), 7u);
  for (const auto& e : expected) {
    SCOPED_TRACE(e.file);
    ASSERT_EQ(fonts.count(e.file), 1u);
    const SheetArt& s = fonts.at(e.file);
    EXPECT_TRUE(s.Coded);
    EXPECT_EQ(s.Trailer.Frames, 43);
    EXPECT_EQ(s.Trailer.FrameWidth, e.w);
    EXPECT_EQ(s.Trailer.FrameHeight, e.h);
    ASSERT_EQ(s.Strip.Width, e.w);
    ASSERT_EQ(s.Strip.Height, e.h * 43);
    for (uint8_t v : s.Strip.Pixels) ASSERT_NE(v, 255) << "255 marks runs in a coded sheet";
  }
  // A 15-character name in the medium font fits the 400-pixel name box.
  EXPECT_LE(15 * (fonts.at("FNT6MWB.cnz").Trailer.FrameWidth + 1), 400 - 2 * 8);
}

TEST(FontSheets, OnlyTheSpaceIsEmptyAndNoTwoGlyphsAreAlike) {
  for (const auto& [name, s] : Fonts()) {
    SCOPED_TRACE(name);
    std::map<std::string, int> seen;
    for (int f = 1; f <= 43; ++f) {
      EXPECT_EQ(FrameEmpty(s, f), f == 37) << "frame " << f;
      if (f == 37) continue;
      const auto [it, fresh] = seen.emplace(FrameShape(s, f), f);
      EXPECT_TRUE(fresh) << "frame " << f << " looks like frame " << it->second;
    }
  }
}

TEST(FontSheets, SmallFontsShareOneDesignInTheirOwnColours) {
  const auto fonts = Fonts();
  const SheetArt& white = fonts.at("FNT6SWB.cnz");
  std::map<uint8_t, const char*> owner;
  for (const char* file : SmallFonts) {
    const SheetArt& s = fonts.at(file);
    for (int f = 1; f <= 43; ++f) EXPECT_EQ(FrameShape(s, f), FrameShape(white, f)) << file << " frame " << f;
    // The letters' own colours (not the dark rim) belong to one font only.
    std::map<uint8_t, int> count;
    for (uint8_t v : s.Strip.Pixels) ++count[v];
    for (const auto& [colour, n] : count)
      if (colour != 0 && colour > 16 && n > 200) {
        const auto [it, fresh] = owner.emplace(colour, file);
        EXPECT_TRUE(fresh || it->second == std::string(file))
            << "colour " << int(colour) << " in " << file << " and " << it->second;
      }
  }
}

TEST(FontSheets, FallBackGlyphReadsAsAMinusSign) {
  for (const auto& [name, s] : Fonts()) {
    SCOPED_TRACE(name);
    const int w = s.Trailer.FrameWidth, h = s.Trailer.FrameHeight;
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (s.Strip.Row(42 * h + y)[x] != 0) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0);
    EXPECT_GE(right - left + 1, 2 * (bottom - top + 1)) << "a bar, wider than high";
    const int middle = (top + bottom) / 2;
    EXPECT_GT(middle, h / 3);
    EXPECT_LT(middle, 2 * h / 3);
  }
}

TEST(FontGolden, SmallWhiteTextLine) {
  const auto fonts = Fonts();
  const SheetArt& sheet = fonts.at("FNT6SWB.cnz");
  const std::vector<uint8_t> file = EncodeSheetFile(sheet.Strip, sheet.Trailer, true);
  TBitmapFont font;
  LoadCodedSheetFromMemory(font.Glyphs, file.data(), file.size());
  ASSERT_TRUE(font.Glyphs.Loaded);
  font.Glyphs.Mode = 3;
  Surface line(17 * 15, 16);
  WriteText(font, 0, 0, "Glimdra II -120.", line);
  EXPECT_EQ(font.LastWidth, 16 * 15);

  testing::ExpectGolden("font_small_text.txt", testing::PictureAsText(line, 0, line.Height));
}

}  // namespace
}  // namespace glimdra::art
