// Drawing the maze, the stars, the hero and the HUD onto a test surface with
// small made-up sheets whose frame n is a block of colour n.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "gfx/game_graphics.h"
#include "maze_fixture.h"

namespace glimdra {
namespace {

// A loaded sheet of `frames` frames of 4 x 4 pixels, frame n all colour
// base + n.
void MakeSheet(TAnimBitmap& sheet, int32_t frames, int32_t base, int32_t offsetX = 0, int32_t offsetY = 0) {
  auto strip = std::make_shared<Surface>(4, 4 * frames);
  for (int32_t n = 1; n <= frames; ++n)
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 4; ++x) strip->Row(4 * (n - 1) + y)[x] = static_cast<uint8_t>(base + n);
  sheet.Picture = strip;
  sheet.Frames = frames;
  sheet.FrameWidth = 4;
  sheet.FrameHeight = 4;
  sheet.OffsetX = offsetX;
  sheet.OffsetY = offsetY;
  sheet.Loaded = true;
  sheet.Mode = ModeKeyed;
}

class PlayfieldDraw : public MazeTest {
 protected:
  void SetUp() override {
    MazeTest::SetUp();
    screen = Surface(640, 400);
    Game.DrawTarget = &screen;
    MakeSheet(GGraph.brk09, 22, 0);
    // Items land at B - 352 across, so this offset puts them at B.
    MakeSheet(GGraph.Heart, 7, 100, 352, 0);
  }
  uint8_t TileAt(int32_t c, int32_t r, int32_t offset = 0) const {
    return PeekPixel(screen, 32 * (c + r) - 64 + 1, 16 * (r - c) + 202 + offset + 1);
  }
  Surface screen;
};

TEST_F(PlayfieldDraw, HiddenInvisibleTilesWhileTheTargetIsInvisible) {
  Levels.Floor(5, 5) = fkInvisible;
  Levels.Floor(3, 3) = fkInvisible;
  Levels.Items(3, 3) = itHeart;
  Levels.Floor(4, 4) = fkHole;
  DrawMaze(0, Levels.Floor, Levels.Items);
  EXPECT_EQ(TileAt(5, 5), 16);
  EXPECT_EQ(TileAt(3, 3), 0);
  EXPECT_EQ(TileAt(4, 4), 0);  // a hole draws no tile
  EXPECT_EQ(TileAt(6, 6), 1);  // plain floor of style 0
  // The item on the hidden tile stays visible: Heart frame (33 + AnimTicks) mod 6 + 1.
  EXPECT_EQ(PeekPixel(screen, 32 * 6 + 1, 16 + 1), 100 + 33 % 6 + 1);

  // In the slide every invisible tile is drawn.
  Game.GameState = gsLevelSlide;
  screen = Surface(640, 400);
  DrawMaze(0, Levels.Floor, Levels.Items);
  EXPECT_EQ(TileAt(3, 3), 16);

  // With the target elsewhere all are drawn in play too.
  Game.GameState = gsPlay;
  Hero.TargetCol = 6;
  screen = Surface(640, 400);
  DrawMaze(0, Levels.Floor, Levels.Items);
  EXPECT_EQ(TileAt(3, 3), 16);
}

TEST_F(PlayfieldDraw, FriendCellShowsFrame22AndThePadGivesUnderTheHero) {
  Levels.Floor(2, 8) = fkHole;
  Levels.Items(2, 8) = itFriend;
  Levels.Floor(5, 5) = fkJump;
  Hero.ActionStep = 1;
  DrawMaze(0, Levels.Floor, Levels.Items);
  EXPECT_EQ(TileAt(2, 8), 22);
  EXPECT_EQ(TileAt(5, 5), 9);
  EXPECT_EQ(Playfield.PlayerSink, 2);
  Hero.ActionStep = 2;
  DrawMaze(20, Levels.Floor, Levels.Items);
  EXPECT_EQ(TileAt(5, 5, 20), 10);
  EXPECT_EQ(Playfield.PlayerSink, 0);
}

TEST_F(PlayfieldDraw, StarsShowOnlyOnSkyColours) {
  FillBlock(screen, 0, 0, 640, 200, 112);
  Playfield.Stars[1] = {23, 10, 10, 4};    // drifts to (14, 12)
  Playfield.Stars[2] = {23, 10, 250, 16};  // lands on a non-sky pixel
  MoveStar(1);
  MoveStar(2);
  EXPECT_EQ(Playfield.Stars[1].X, 14);
  EXPECT_EQ(Playfield.Stars[1].Y, 12);
  EXPECT_EQ(PeekPixel(screen, 14, 12), 25);
  EXPECT_EQ(PeekPixel(screen, 26, 258), 0);
  // During the slide stars fall straight down.
  Game.GameState = gsLevelSlide;
  MoveStar(1);
  EXPECT_EQ(Playfield.Stars[1].X, 14);
  EXPECT_EQ(Playfield.Stars[1].Y, 12);
  Playfield.Stars[1].Speed = 10;
  MoveStar(1);
  EXPECT_EQ(Playfield.Stars[1].Y, 14);
  // A star leaving the picture comes back on an edge, not plotted there.
  Game.GameState = gsPlay;
  Playfield.Stars[3] = {23, 100, 399, 16};
  MoveStar(3);
  const TStar& s = Playfield.Stars[3];
  EXPECT_TRUE(s.X == 0 || s.Y == 0);
  EXPECT_GE(s.Speed, 2);
  EXPECT_LE(s.Speed, 16);
}

TEST_F(PlayfieldDraw, HeroStandsAboveItsTileAndLiftsWhileJumping) {
  MakeSheet(GGraph.cbw, 33, 150, 3, 5);
  Hero.PlayerCol = 4;
  Hero.PlayerRow = 6;
  PlayerToScreen();
  EXPECT_EQ(Playfield.PlayerX, 32 * 10 - 3 - 109);
  EXPECT_EQ(Playfield.PlayerY, 16 * 2 + 134 - 5);
  DrawPlayer(1, Playfield.PlayerX, Playfield.PlayerY);
  // The frame's corner: 46 left of and 68 above the tile's corner.
  EXPECT_EQ(PeekPixel(screen, 32 * 10 - 110, 16 * 2 + 134), 151);
  Hero.Action = acJump;
  Hero.ActionStep = 2;
  screen = Surface(640, 400);
  DrawPlayer(17, Playfield.PlayerX, Playfield.PlayerY);
  EXPECT_EQ(PeekPixel(screen, 32 * 10 - 110, 16 * 2 + 134 - 4), 150 + 17);
  EXPECT_EQ(PeekPixel(screen, 32 * 10 - 110, 16 * 2 + 134 + 0), 0);
}

TEST_F(PlayfieldDraw, WalkingFramesPlayFootstepsIfIdle) {
  DrawPlayer(5, 100, 100);
  DrawPlayer(1, 100, 100);
  int footsteps = 0;
  for (const Played& p : sounds) {
    EXPECT_EQ(p.way, "ifidle");
    EXPECT_TRUE(p.slot == 16 || p.slot == 17 || p.slot == 18);
    ++footsteps;
  }
  EXPECT_EQ(footsteps, 1);
}

TEST_F(PlayfieldDraw, HudClampsLivesAndBlinksThemWhileDying) {
  MakeSheet(GGraph.Heart, 7, 100);
  Game.Lives = 12;
  DrawHud();
  EXPECT_EQ(Game.Lives, 10);
  // Half-tone hearts: frame 7 lands only on even pixels.
  EXPECT_EQ(PeekPixel(screen, 203, 361), 107);
  EXPECT_EQ(PeekPixel(screen, 204, 361), 0);
  EXPECT_EQ(PeekPixel(screen, 203 - 16 * 9, 361), 107);
  EXPECT_EQ(PeekPixel(screen, 203 - 16 * 10, 361), 0);
  // While dying, every other draw is solid (BlinkTicks even).
  Hero.Action = acDie;
  DrawHud();
  EXPECT_EQ(Levels.BlinkTicks, 2);
  EXPECT_EQ(PeekPixel(screen, 204, 361), 107);
  EXPECT_EQ(GGraph.Heart.Mode, ModeKeyed);
  Game.Lives = -2;
  screen = Surface(640, 400);
  DrawHud();
  EXPECT_EQ(Game.Lives, 0);
  EXPECT_EQ(PeekPixel(screen, 203, 361), 0);
}

TEST_F(PlayfieldDraw, ClockBarShrinksAndTurnsToBlinkingColoursAtTheEnd) {
  Levels.TimeLimit = 30;
  Levels.LevelTicks = 0;
  DrawHud();
  EXPECT_EQ(PeekPixel(screen, 154 - 57, 326), 51);
  EXPECT_EQ(PeekPixel(screen, 153, 340), 51);
  EXPECT_EQ(PeekPixel(screen, 154 - 58, 326), 0);
  EXPECT_EQ(PeekPixel(screen, 154, 326), 0);
  // 9 pixels left: colour 4 on even BlinkTicks, 1 on odd.
  Levels.LevelTicks = 600 - 100;  // w = 57 x 100 / 600 = 9
  screen = Surface(640, 400);
  DrawHud();  // BlinkTicks 2
  EXPECT_EQ(PeekPixel(screen, 145, 330), 4);
  DrawHud();
  EXPECT_EQ(PeekPixel(screen, 145, 330), 1);
  // Out of time the fill still paints column 154.
  Levels.LevelTicks = 20 * 31;
  screen = Surface(640, 400);
  DrawHud();
  EXPECT_NE(PeekPixel(screen, 154, 330), 0);
}

TEST_F(PlayfieldDraw, SavedFriendsInTwoRowsOrTheKeyboardPicture) {
  MakeSheet(GGraph.CBXXXS, 9, 40);
  MakeSheet(GGraph.FldKbrd2, 1, 60, 500, 20);
  Levels.Saved = 0;
  DrawHud();
  EXPECT_EQ(PeekPixel(screen, 500, 20), 61);
  Levels.Saved = 12;
  screen = Surface(640, 400);
  DrawHud();
  EXPECT_EQ(PeekPixel(screen, 500, 20), 0);
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(PeekPixel(screen, 590 - 30 * i, 325), 41 + i) << i;
  EXPECT_EQ(PeekPixel(screen, 590, 260), 48);
  EXPECT_EQ(PeekPixel(screen, 560, 260), 49);
  EXPECT_EQ(PeekPixel(screen, 530, 260), 0);
}

}  // namespace
}  // namespace glimdra
