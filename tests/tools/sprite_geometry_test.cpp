// The play sprites against the game's drawing formulas: every sheet has its
// frames, and items, friends, the hero and the shadows land on the tile
// centre when placed with the offsets the sheets carry.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "hero_portrait.h"
#include "sprite_sheets.h"

namespace glimdra::art {
namespace {

struct Box {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;  // inclusive
  bool Empty() const { return Right < 0; }
  double CentreX() const { return (Left + Right) / 2.0; }
  double CentreY() const { return (Top + Bottom) / 2.0; }
};

Box FrameBox(const SheetArt& sheet, int frame) {
  Box box;
  const int h = sheet.Trailer.FrameHeight;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < sheet.Trailer.FrameWidth; ++x)
      if (sheet.Strip.Row((frame - 1) * h + y)[x] != 0) {
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

class SpriteSheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SheetList list;
    DrawSpriteSheets(list);
    for (SheetArt& s : list) Sheets()[s.FileName] = s;
  }
  static std::map<std::string, SheetArt>& Sheets() {
    static std::map<std::string, SheetArt> sheets;
    return sheets;
  }
  static const SheetArt& Sheet(const std::string& name) { return Sheets().at(name); }
  // The sh sheet as the game holds it after loading.
  static int ShadowOffsetY() { return Sheet("sh.cnz").Trailer.OffsetY - 2; }

  // A cell in the middle of the maze and its tile frame corner and centre.
  static constexpr int Col = 4, Row = 7;
  static constexpr int Tx = 32 * (Col + Row) - 64, Ty = 16 * (Row - Col) + 202;
  static constexpr double Cx = Tx + 32, Cy = Ty + 16;
};

TEST_F(SpriteSheets, EverySheetHasItsFramesAndSizes) {
  struct Case {
    const char* name;
    int frames, minW, maxW, minH, maxH;
  };
  const Case cases[] = {{"brk09.cnz", 22, 64, 64, 42, 48},   {"cbw.cnz", 33, 156, 156, 110, 130},
                        {"sh.cnz", 33, 1, 160, 1, 130},      {"CBXXX.cnz", 18, 30, 80, 40, 90},
                        {"CBXXXS.cnz", 9, 26, 30, 28, 32},   {"Heart.cnz", 7, 16, 48, 16, 48},
                        {"Key.cnz", 10, 16, 48, 16, 48},     {"Clsm.cnz", 12, 16, 48, 16, 48},
                        {"Treas10.cnz", 16, 16, 48, 16, 48}, {"Treas11r.cnz", 16, 16, 48, 16, 48}};
  EXPECT_EQ(Sheets().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Sheets().count(c.name), 1u);
    const SheetArt& s = Sheet(c.name);
    EXPECT_TRUE(s.Coded);
    EXPECT_EQ(s.Trailer.Frames, c.frames);
    EXPECT_GE(s.Trailer.FrameWidth, c.minW);
    EXPECT_LE(s.Trailer.FrameWidth, c.maxW);
    EXPECT_GE(s.Trailer.FrameHeight, c.minH);
    EXPECT_LE(s.Trailer.FrameHeight, c.maxH);
    EXPECT_EQ(s.Strip.Width, s.Trailer.FrameWidth);
    EXPECT_EQ(s.Strip.Height, s.Trailer.Frames * s.Trailer.FrameHeight);
    for (uint8_t v : s.Strip.Pixels) ASSERT_NE(v, 255) << "the run mark is never a colour";
    // Every frame shows something, but for the shadows of the hero's falls.
    for (int f = 1; f <= s.Trailer.Frames; ++f) {
      const bool noShadow = c.name == std::string("sh.cnz") && ((f >= 14 && f <= 16) || f == 33);
      EXPECT_EQ(FrameBox(s, f).Empty(), noShadow) << "frame " << f;
    }
  }
}

TEST_F(SpriteSheets, ItemsFloatCentredOverTheTile) {
  const int hx = Sheet("Heart.cnz").Trailer.OffsetX, hy = Sheet("Heart.cnz").Trailer.OffsetY;
  const int cx = Sheet("Clsm.cnz").Trailer.OffsetX, cy = Sheet("Clsm.cnz").Trailer.OffsetY;
  const int B = 32 * (Col + Row), V = 16 * (Row - Col);
  struct Case {
    const char* name;
    int frames, x, y;
  };
  const Case cases[] = {{"Heart.cnz", 6, hx + B - 352, hy + V + 16},
                        {"Key.cnz", 10, hx + B - 361, hy + V + 19},
                        {"Clsm.cnz", 12, cx + B - 352, cy + V + 15},
                        {"Treas10.cnz", 16, hx + B - 353, hy + V + 18},
                        {"Treas11r.cnz", 16, hx + B - 353, hy + V + 13}};
  for (const Case& c : cases)
    for (int f = 1; f <= c.frames; ++f) {
      SCOPED_TRACE(std::string(c.name) + " frame " + std::to_string(f));
      const Box box = FrameBox(Sheet(c.name), f);
      ASSERT_FALSE(box.Empty());
      EXPECT_NEAR(c.x + box.CentreX(), Cx, 2.0);
      // Floating: centred a few pixels above the middle of the top face.
      EXPECT_LE(c.y + box.CentreY(), Cy + 0.5);
      EXPECT_GE(c.y + box.CentreY(), Cy - 7);
      // And not taller than a tile is deep, so it never hides the next row.
      EXPECT_LE(box.Bottom - box.Top, 30);
    }
}

TEST_F(SpriteSheets, HeroFriendAndBothShadowsStandOnTheTileCentre) {
  const SheetArt& cbw = Sheet("cbw.cnz");
  const SheetArt& sh = Sheet("sh.cnz");
  // PlayerToScreen and DrawPlayer with the sheets' own offsets.
  const int px = 32 * (Col + Row) - cbw.Trailer.OffsetX - 109,
            py = 16 * (Row - Col) + 134 - cbw.Trailer.OffsetY;
  const int heroX = cbw.Trailer.OffsetX + px - 1, heroY = cbw.Trailer.OffsetY + py;
  EXPECT_EQ(heroX, Tx - 46);
  EXPECT_EQ(heroY, Ty - 68);
  for (int f : {1, 2, 13}) {
    const Box hero = FrameBox(cbw, f);
    EXPECT_NEAR(heroX + hero.CentreX(), Cx, 1.5) << "frame " << f;
    EXPECT_NEAR(heroY + hero.Bottom, Cy, 1.5) << "frame " << f;
  }
  const int heroShadowX = sh.Trailer.OffsetX + px - 1, heroShadowY = ShadowOffsetY() + py;
  const Box shadow = FrameBox(sh, 2);
  EXPECT_NEAR(heroShadowX + shadow.CentreX(), Cx, 1.5);
  EXPECT_NEAR(heroShadowY + shadow.CentreY(), Cy, 1.5);

  // A friend on the same cell, placed from the Heart offsets.
  const int hx = Sheet("Heart.cnz").Trailer.OffsetX, hy = Sheet("Heart.cnz").Trailer.OffsetY;
  const int B = Tx + 64, V = Ty - 202;
  EXPECT_EQ(hx + B - 410, heroShadowX) << "the same shadow frame under hero and friend";
  EXPECT_EQ(hy + V - 17, heroShadowY);
  for (int f = 1; f <= 18; ++f) {
    const Box q = FrameBox(Sheet("CBXXX.cnz"), f);
    EXPECT_NEAR(hx + B - 371 + q.CentreX(), Cx, 1.5) << "friend frame " << f;
    EXPECT_NEAR(hy + V - 35 + q.Bottom, Cy, 1.5) << "friend frame " << f;
  }
}

TEST_F(SpriteSheets, StepFramesCarryTheHeroAlongTheMove) {
  const SheetArt& cbw = Sheet("cbw.cnz");
  const SheetArt& sh = Sheet("sh.cnz");
  const Box stand = FrameBox(cbw, 1), standShadow = FrameBox(sh, 1);
  struct Dir {
    int walk, jump;
    double dx, dy;
  };
  const Dir dirs[] = {{5, 17, 32, -16}, {7, 21, -32, -16}, {9, 25, -32, 16}, {11, 29, 32, 16}};
  static constexpr int CodeLift[4] = {2, 4, 4, 2};
  for (const Dir& d : dirs) {
    for (int step = 0; step < 2; ++step) {
      const double part = step ? 0.75 : 0.25;
      const Box b = FrameBox(cbw, d.walk + step);
      EXPECT_NEAR(b.CentreX() - stand.CentreX(), d.dx * part, 2.0) << "walk frame " << d.walk + step;
      EXPECT_NEAR(b.Bottom - stand.Bottom, d.dy * part, 2.0) << "walk frame " << d.walk + step;
    }
    for (int step = 0; step < 4; ++step) {
      const double part = 0.25 + 0.5 * step;
      const int f = d.jump + step;
      // The shadow stays on the ground: after the game's own lift it lies
      // where the hero would stand at that fraction of the jump.
      const Box s = FrameBox(sh, f);
      EXPECT_NEAR(s.CentreX() - standShadow.CentreX(), d.dx * part, 1.5) << "jump shadow " << f;
      EXPECT_NEAR(s.CentreY() - CodeLift[step] - standShadow.CentreY(), d.dy * part, 1.5)
          << "jump shadow " << f;
      // The hero rises above its shadow in an arc.
      const Box h = FrameBox(cbw, f);
      const double rise = (stand.Bottom + d.dy * part) - h.Bottom;
      EXPECT_GE(rise, 5) << "jump frame " << f;
      EXPECT_LE(rise, 22) << "jump frame " << f;
    }
  }
}

TEST_F(SpriteSheets, LiftTileRidesUnderTheHero) {
  const SheetArt& cbw = Sheet("cbw.cnz");
  const SheetArt& brk = Sheet("brk09.cnz");
  const int px = 32 * (Col + Row) - cbw.Trailer.OffsetX - 109,
            py = 16 * (Row - Col) + 134 - cbw.Trailer.OffsetY - 4;
  EXPECT_EQ(brk.Trailer.OffsetX + px, Tx);
  EXPECT_EQ(brk.Trailer.OffsetY + py, Ty - 4);
}

TEST_F(SpriteSheets, HudAndMenuPiecesFitTheirPlaces) {
  // Life symbols every 16 pixels must not touch each other.
  const Box life = FrameBox(Sheet("Heart.cnz"), 7);
  EXPECT_GE(life.Left, 0);
  EXPECT_LE(life.Right, 15);
  EXPECT_GE(life.Right - life.Left + 1, 11);
  EXPECT_LE(life.Bottom - life.Top + 1, 16);
  // Saved friends every 30 pixels.
  for (int f = 1; f <= 9; ++f) {
    const Box icon = FrameBox(Sheet("CBXXXS.cnz"), f);
    EXPECT_LE(icon.Right - icon.Left + 1, 29);
    EXPECT_GE(icon.Right - icon.Left + 1, 18);
  }
  // The menu's friend mark sits left of the highlighted text (left edge L,
  // drawn at y - 5 and about 24 high) without touching it.
  const int hx = Sheet("Heart.cnz").Trailer.OffsetX, hy = Sheet("Heart.cnz").Trailer.OffsetY;
  for (int item = 0; item < 6; ++item) {
    const int L = 270, y = 95 + 40 * item;
    const Box mark = FrameBox(Sheet("CBXXX.cnz"), 2 * item + 1);
    const int right = hx - 380 + L + mark.Right, left = hx - 380 + L + mark.Left;
    EXPECT_LT(right, L - 4);
    EXPECT_GT(left, L - 70);
    EXPECT_NEAR(hy + y - 234 + mark.CentreY(), y + 7, 8);
  }
  // The hero of the menu stands wholly inside the lower left corner.
  const Box hero = FrameBox(Sheet("cbw.cnz"), 1);
  EXPECT_GE(-34 + hero.Left, 0);
  EXPECT_LE(300 + hero.Bottom, 399);
  EXPECT_GE(300 + hero.Top, 300);
}

TEST(HeroPortrait, FillsASquareAtEverySize) {
  for (int size : {16, 32, 64, 160}) {
    SCOPED_TRACE(size);
    const Surface p = DrawHeroPortrait(size);
    ASSERT_EQ(p.Width, size);
    ASSERT_EQ(p.Height, size);
    int drawn = 0;
    for (uint8_t v : p.Pixels) {
      ASSERT_NE(v, 255);
      drawn += v != 0;
    }
    EXPECT_GT(drawn, size * size / 4) << "the hero fills a good part of the square";
    EXPECT_EQ(p.Row(0)[0], 0) << "corners stay transparent";
    EXPECT_EQ(p.Row(size - 1)[size - 1], 0);
  }
}

}  // namespace
}  // namespace glimdra::art
