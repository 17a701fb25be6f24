// The generated screens: the sheets the game loads, where they land, the
// title strip the window is moved and closed by, the sky the stars need,
// and the heads-up frame that must leave the texts and the maze visible.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "artwork.h"

namespace glimdra::art {
namespace {

std::map<std::string, SheetArt> Screens() {
  SheetList list;
  DrawScreenSheets(list);
  std::map<std::string, SheetArt> byName;
  for (SheetArt& s : list) byName[s.FileName] = std::move(s);
  return byName;
}

bool IsSky(uint8_t v) { return v >= 112 && v <= 117; }

// The sheet's frame 1 pixel under screen position (x, y), or 0 outside it.
uint8_t OnScreen(const SheetArt& s, int x, int y, int frame = 1) {
  const int fx = x - s.Trailer.OffsetX, fy = y - s.Trailer.OffsetY;
  if (fx < 0 || fy < 0 || fx >= s.Trailer.FrameWidth || fy >= s.Trailer.FrameHeight) return 0;
  return s.Strip.Row((frame - 1) * s.Trailer.FrameHeight + fy)[fx];
}

Surface FramePicture(const SheetArt& s) {
  Surface p(640, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) p.Row(y)[x] = OnScreen(s, x, y);
  return p;
}

TEST(ScreenSheets, EverySheetHasItsFramesAndStaysOnScreen) {
  const auto screens = Screens();
  const struct {
    const char* file;
    bool coded;
    int frames;
  } expected[] = {{"fr_up3.cnz", true, 1},   {"fr_dn2.cnz", true, 1}, {"fr_lf2.cnz", true, 1},
                  {"fr_rt2.cnz", true, 1},   {"Field9.bg", false, 1}, {"Menu_BG7.bg", false, 1},
                  {"Menu_BA7.bg", false, 1}, {"fm6.cnz", true, 1},    {"Keybrd2.cnz", true, 2},
                  {"FldKbrd2.cnz", true, 1}};
  ASSERT_EQ(screens.size(), 10u);
  for (const auto& e : expected) {
    SCOPED_TRACE(e.file);
    ASSERT_EQ(screens.count(e.file), 1u);
    const SheetArt& s = screens.at(e.file);
    EXPECT_EQ(s.Coded, e.coded);
    EXPECT_EQ(s.Trailer.Frames, e.frames);
    ASSERT_EQ(s.Strip.Width, s.Trailer.FrameWidth);
    ASSERT_EQ(s.Strip.Height, s.Trailer.FrameHeight * e.frames);
    EXPECT_GE(s.Trailer.OffsetX, 0);
    EXPECT_GE(s.Trailer.OffsetY, 0);
    EXPECT_LE(s.Trailer.OffsetX + s.Trailer.FrameWidth, 640);
    EXPECT_LE(s.Trailer.OffsetY + s.Trailer.FrameHeight, 400);
    if (s.Coded) {
      for (uint8_t v : s.Strip.Pixels) ASSERT_NE(v, 255) << "255 marks runs in a coded sheet";
    }
  }
  for (const char* background : {"Field9.bg", "Menu_BG7.bg", "Menu_BA7.bg"}) {
    const SheetArt& s = screens.at(background);
    EXPECT_EQ(s.Trailer.FrameWidth, 640) << background;
    EXPECT_EQ(s.Trailer.FrameHeight, 400) << background;
    for (uint8_t v : s.Strip.Pixels) ASSERT_NE(v, 0) << background << " is a full picture";
  }
  // Keybrd2's second frame is the level picker's: it shows more keys lit.
  const SheetArt& keys = screens.at("Keybrd2.cnz");
  int differing = 0;
  for (int y = 0; y < keys.Trailer.FrameHeight; ++y)
    for (int x = 0; x < keys.Trailer.FrameWidth; ++x)
      differing += keys.Strip.Row(y)[x] != keys.Strip.Row(keys.Trailer.FrameHeight + y)[x];
  EXPECT_GT(differing, 50);
}

// Every full-screen picture carries the same title strip, and the border
// pieces drawn over the play screen during the level slide match it.
TEST(ScreenSheets, TitleStripIsOnEveryFullPictureAndReadsAsABar) {
  const auto screens = Screens();
  const std::map<std::string, Surface> pictures = {
      {"Field9", screens.at("Field9.bg").Strip},     {"Menu_BG7", screens.at("Menu_BG7.bg").Strip},
      {"Menu_BA7", screens.at("Menu_BA7.bg").Strip}, {"title", DrawTitlePicture()},
      {"back buffer", DrawBackBufferPicture()},      {"fr_up3", FramePicture(screens.at("fr_up3.cnz"))}};
  const Surface& reference = pictures.at("Field9");
  for (const auto& [name, p] : pictures) {
    SCOPED_TRACE(name);
    ASSERT_EQ(p.Width, 640);
    ASSERT_EQ(p.Height, 400);
    int differing = 0;
    for (int y = 0; y <= 27; ++y)
      for (int x = 433; x <= 639; ++x) {
        const uint8_t v = p.Row(y)[x];
        ASSERT_FALSE(IsSky(v) || v == 0) << "(" << x << ", " << y << ") is not part of the bar";
        ASSERT_EQ(v, reference.Row(y)[x]) << "(" << x << ", " << y << ") differs from Field9";
        if (x >= 582 && x <= 610) differing += v != p.Row(y)[x + 29];
      }
    // Minimise and close are two different buttons, not one plain block.
    EXPECT_GT(differing, 29 * 28 / 3);
  }
  // The side and bottom pieces match the background where they draw.
  for (const char* piece : {"fr_lf2.cnz", "fr_rt2.cnz", "fr_dn2.cnz"}) {
    const Surface p = FramePicture(screens.at(piece));
    int drawn = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x)
        if (p.Row(y)[x] != 0) {
          ++drawn;
          ASSERT_EQ(p.Row(y)[x], reference.Row(y)[x]) << piece << " at (" << x << ", " << y << ")";
        }
    EXPECT_GT(drawn, 0) << piece;
  }
}

// Tile top faces and sides of every cell, as the game places them.
template <typename Visit>
void ForEveryMazePixel(Visit visit) {
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) {
      const int tx = 32 * (c + r) - 64, ty = 16 * (r - c) + 202;
      for (int dy = 0; dy < 42; ++dy)
        for (int dx = 0; dx < 64; ++dx) {
          const int ax = dx < 32 ? 31 - dx : dx - 32;  // distance from the centre column
          const bool top = dy >= ax / 2 && dy <= 32 - ax / 2;
          const bool side = dy > 16 && dy <= 32 - ax / 2 + 10;
          if (top || side) visit(tx + dx, ty + dy);
        }
    }
}

TEST(ScreenSheets, HudFrameLeavesTheTextsAndTheMazeVisible) {
  const auto screens = Screens();
  const SheetArt& fm6 = screens.at("fm6.cnz");
  const SheetArt& keys = screens.at("FldKbrd2.cnz");
  const struct {
    const char* what;
    int x, y, w, h;
  } windows[] = {
      {"score", 15, 15, 10 * 19, 24},        {"practice label", 15, 15, 8 * 27, 31},
      {"level number", 71 - 8, 293, 16, 17}, {"seconds", 71 - 23, 327, 46, 17},
      {"time bar", 97, 326, 58, 15},         {"hearts", 59, 361, 160, 15},
  };
  for (const auto& w : windows)
    for (int y = w.y; y < w.y + w.h; ++y)
      for (int x = w.x; x < w.x + w.w; ++x)
        ASSERT_EQ(OnScreen(fm6, x, y), 0) << w.what << " covered at (" << x << ", " << y << ")";
  // It frames them: drawn right round the time bar.
  EXPECT_NE(OnScreen(fm6, 95, 333), 0);
  EXPECT_NE(OnScreen(fm6, 157, 333), 0);
  EXPECT_NE(OnScreen(fm6, 120, 321), 0);
  EXPECT_NE(OnScreen(fm6, 120, 345), 0);
  ForEveryMazePixel([&](int x, int y) {
    ASSERT_EQ(OnScreen(fm6, x, y), 0) << "fm6 covers the maze at (" << x << ", " << y << ")";
    ASSERT_EQ(OnScreen(keys, x, y), 0) << "FldKbrd2 covers the maze at (" << x << ", " << y << ")";
  });
}

TEST(ScreenSheets, StarsCanShowOnThePlaySkyButNotInTheHud) {
  const Surface field = Screens().at("Field9.bg").Strip;
  int sky = 0, total = 0;
  ForEveryMazePixel([&](int x, int y) {
    ++total;
    sky += IsSky(field.Row(y)[x]);
  });
  // Behind the maze (seen through holes) much of it is open sky; the rest
  // is clouds and a planet.
  EXPECT_GT(sky, total * 4 / 10);
  for (const auto& r :
       {std::pair{15, 15}, std::pair{71, 300}, std::pair{71, 334}, std::pair{120, 333}, std::pair{150, 367}})
    EXPECT_FALSE(IsSky(field.Row(r.second)[r.first])) << "a star could cross the HUD at " << r.first;
}

TEST(ScreenSheets, MenuPanelKeepsClearOfItemsAndHero) {
  const auto screens = Screens();
  const SheetArt& keys = screens.at("Keybrd2.cnz");
  const int x0 = keys.Trailer.OffsetX, y0 = keys.Trailer.OffsetY;
  const int x1 = x0 + keys.Trailer.FrameWidth, y1 = y0 + keys.Trailer.FrameHeight;
  // Items: centred on 320 from y 90 to 311, "Crack Level" and its number
  // reach about x 480; the hero stands at (-34, 300) in a 156-wide frame.
  const bool overItems = x0 < 490 && x1 > 150 && y0 < 312 && y1 > 88;
  const bool overHero = x0 < 122 && y1 > 300;
  EXPECT_FALSE(overItems);
  EXPECT_FALSE(overHero);
}

TEST(StartPictures, TitleAndBackBufferShareTheirFrameAndTheIconIsASprite) {
  const Surface title = DrawTitlePicture(), back = DrawBackBufferPicture(), icon = DrawWindowIcon();
  int same = 0;
  for (size_t i = 0; i < title.Pixels.size(); ++i) same += title.Pixels[i] == back.Pixels[i];
  EXPECT_GT(same, 640 * 400 / 2);
  EXPECT_LT(same, 640 * 400);  // the title has its name and hero in front
  ASSERT_EQ(icon.Width, icon.Height);
  EXPECT_GE(icon.Width, 32);
  EXPECT_EQ(icon.Row(0)[0], 0);
  EXPECT_NE(icon.Row(icon.Height / 2)[icon.Width / 2], 0);
}

}  // namespace
}  // namespace glimdra::art
