// The play screen: background, drifting stars, the isometric maze with its
// items, the hero with its shadow, and the heads-up display.
#include "game/playfield.h"

#include <algorithm>
#include <string>

#include "base/random.h"
#include "game/game.h"
#include "game/maze_canvas.h"
#include "game/maze_items.h"
#include "game/maze_rules.h"
#include "gfx/bitmap_font.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

// Paints the play screen in layers: DrawPlayfield lays down background, stars and maze, DrawPlayer
// adds the hero, and DrawHud the displays. The maze has to come before the hero, because DrawMaze
// works out the PlayerSink that DrawPlayer adds to the height. Drawing also changes state: stars
// move with each call, and DrawHud advances the blink counter and applies the time-out.
PlayfieldUnit Playfield;

namespace {

void DrawAtOwnPlace(const TAnimBitmap& sheet) { DrawFrame(sheet, 1, Canvas(), sheet.OffsetX, sheet.OffsetY); }

// Only the background's sky colours take a star, so tiles and frames never
// get speckled.
bool IsSky(uint8_t value) { return value >= 112 && value <= 117; }

// During play, once the hero's target is an invisible tile, all other tiles of that kind
// disappear. While the target is of another kind they are drawn as usual.
bool TileHidden(int32_t c, int32_t r, const Grid& floorGrid) {
  return Game.GameState == gsPlay && floorGrid(Hero.TargetCol, Hero.TargetRow) == fkInvisible &&
         floorGrid(c, r) == fkInvisible && !(c == Hero.TargetCol && r == Hero.TargetRow);
}

void DrawTile(int32_t c, int32_t r, int32_t offset, const Grid& floorGrid, const Grid& itemsGrid) {
  const int32_t kind = floorGrid(c, r);
  if (TileHidden(c, r, floorGrid)) return;
  int32_t frame = (kind >= 0 && kind < 12) ? Playfield.TileFrames[static_cast<size_t>(kind)] : 0;
  // A waiting friend's cell looks the same whatever floor kind lies under it.
  if (itemsGrid(c, r) == itFriend) frame = 22;
  if (c == Hero.PlayerCol && r == Hero.PlayerRow && Hero.ActionStep <= 1 && kind == fkJump) {
    frame -= 1;  // the pad gives under the hero's weight
    Playfield.PlayerSink = 2;
  }
  int32_t jitter = 0;
  if (offset == 0 && kind == fkCrumble && Random(20) == 0) jitter = 1;
  // Columns run up to the right and rows down to the right: cell (1, 1) lands at 0, 202 and cell
  // (10, 1) at 288, 58.
  DrawFrame(GGraph.brk09, frame, Canvas(), 32 * (c + r) - 64, 16 * (r - c) + 202 + offset + jitter);
}

void DrawItem(int32_t c, int32_t r, int32_t offset, int32_t item) {
  if (item == itNone) return;
  const int32_t b = 32 * (c + r);
  const int32_t v = 16 * (r - c);
  // The cell is part of the phase, so neighbours animate out of step: at tick 0 the heart on (1,
  // 1) shows frame 6, the one on (1, 2) frame 1.
  const int32_t k = 10 * c + r + Levels.AnimTicks;
  // The heart's offsets anchor the other items too, except the clock, so changing them moves
  // nearly everything.
  const int32_t hx = GGraph.Heart.OffsetX;
  const int32_t hy = GGraph.Heart.OffsetY;
  Surface& canvas = Canvas();
  switch (item) {
    case itFriend: {
      DrawFrame(GGraph.sh, 2, canvas, hx + b - 410, hy + v - 17 + offset);
      // Each friend has two frames, and the number already saved picks the pair: with 3 saved,
      // frames 7 and 8.
      const int32_t frame = 2 * Levels.Saved + (Random(100) == 0 ? 2 : 1);
      DrawFrame(GGraph.CBXXX, frame, canvas, hx + b - 371, hy + v - 35 + offset);
      break;
    }
    case itHeart: DrawFrame(GGraph.Heart, k % 6 + 1, canvas, hx + b - 352, hy + v + 16 + offset); break;
    case itKey: DrawFrame(GGraph.Key, k % 10 + 1, canvas, hx + b - 361, hy + v + 19 + offset); break;
    case itClock:
      DrawFrame(GGraph.Clsm, k % 12 + 1, canvas, GGraph.Clsm.OffsetX + b - 352,
                GGraph.Clsm.OffsetY + v + 15 + offset);
      break;
    case itTreasure1:
      DrawFrame(GGraph.Treas10, k % 16 + 1, canvas, hx + b - 353, hy + v + 18 + offset);
      break;
    case itTreasure2:
      DrawFrame(GGraph.Treas11r, k % 16 + 1, canvas, hx + b - 353, hy + v + 13 + offset);
      break;
    default: break;
  }
}

void PlayFootstep() {
  if (Random(2) == 0) {
    PlaySoundIfIdle(FootstepSound);
  } else if (Random(2) == 0) {
    PlaySoundIfIdle(SwitchSound);
  } else {
    PlaySoundIfIdle(RotorSound);
  }
}

}  // namespace

void DrawPlayfield() {
  DrawAtOwnPlace(GGraph.Field9);
  // Stars go between background and maze: they need the sky pixels to test, and the tiles then
  // cover them.
  for (int32_t i = 1; i <= StarCount; ++i) MoveStar(i);
  DrawMaze(0, Levels.Floor, Levels.Items);
}

void MoveStar(int32_t i) {
  TStar& star = Playfield.Stars[static_cast<size_t>(i)];
  if (Game.GameState == gsLevelSlide) {
    star.Y += star.Speed / 5;
  } else {
    // X moves twice as far as Y, along the slope of the tiles. Speed 7 gives 6 and 3 pixels, but
    // in the level slide only 1 pixel straight down.
    star.X += 2 * (star.Speed / 2);
    star.Y += star.Speed / 2;
  }
  if (star.Y >= 400 || star.X > 640) {
    star.Colour = 23;
    star.Speed = 2 + Random(15);
    if (Random(2) == 0) {
      star.X = Random(640);
      star.Y = 0;
    } else {
      star.X = 0;
      star.Y = Random(400);
    }
  }
  // A star reborn on the top or left edge stays unseen until it has moved off that edge.
  if (star.X <= 0 || star.Y <= 0) return;
  Surface& canvas = Canvas();
  if (IsSky(PeekPixel(canvas, star.X, star.Y))) {
    PutPixel(canvas, star.X, star.Y, static_cast<uint8_t>((star.Speed / 2 + star.Colour) % 256));
  }
}

void DrawMaze(int32_t offset, const Grid& floorGrid, const Grid& itemsGrid) {
  // Cleared for each drawing; DrawTile sets it again if the hero weighs down a jump pad.
  Playfield.PlayerSink = 0;
  // Farther tiles first, so nearer ones overlap them.
  for (int32_t c = MazeSize; c >= 1; --c) {
    for (int32_t r = 1; r <= MazeSize; ++r) {
      DrawTile(c, r, offset, floorGrid, itemsGrid);
      DrawItem(c, r, offset, itemsGrid(c, r));
    }
  }
}

// Uses the cell the hero is leaving, since MovingTick takes over the target only after the last
// step. The cbw offsets subtracted here are added back by DrawPlayer, so they cancel out for the
// hero, while the shadow keeps its own offset.
void PlayerToScreen() {
  Playfield.PlayerX = 32 * (Hero.PlayerCol + Hero.PlayerRow) - GGraph.cbw.OffsetX - 109;
  Playfield.PlayerY = 16 * (Hero.PlayerRow - Hero.PlayerCol) + 134 - GGraph.cbw.OffsetY;
}

void DrawPlayer(int32_t frame, int32_t x, int32_t y) {
  static constexpr int32_t JumpHeight[5] = {0, 2, 4, 4, 2};
  int32_t lifted = y + Playfield.PlayerSink;
  if (Hero.Action == acJump) {
    if (Hero.ActionStep == 1) PlaySoundOnce(JumpSound);
    if (Hero.ActionStep >= 1 && Hero.ActionStep <= 4) lifted -= JumpHeight[Hero.ActionStep];
  }
  // Only the walking frames of WalkFrames lie in this range, so standing and jumping make no
  // footsteps.
  if (frame >= 5 && frame <= 12) PlayFootstep();
  Surface& canvas = Canvas();
  // Shadow and hero share one frame number, so both sheets must keep the same order.
  DrawFrame(GGraph.sh, frame, canvas, GGraph.sh.OffsetX + x - 1, GGraph.sh.OffsetY + lifted);
  DrawFrame(GGraph.cbw, frame, canvas, GGraph.cbw.OffsetX + x - 1, GGraph.cbw.OffsetY + lifted);
}

void DrawHud() {
  Surface& canvas = Canvas();
  Levels.BlinkTicks += 1;
  if (Levels.BlinkTicks > 65535) Levels.BlinkTicks = 0;

  if (Game.PracticeMode) {
    // Moves and items keep adding to the score, so practice clears it on every draw.
    Game.Score = 0;
    WriteText(GGraph.FNT6SWBB, 15, 15, "homework", canvas);
  } else {
    GGraph.FNT6MWB.Glyphs.Mode = ModeKeyed;
    WriteText(GGraph.FNT6MWB, 15, 15, std::to_string(Game.Score), canvas);
  }

  TBitmapFont& levelFont = GGraph.FNT6SYB;
  if (Game.GameState == gsLevelSlide && (Levels.BlinkTicks / 3) % 2 == 0) {
    levelFont.Glyphs.Mode = ModeHalfTone;
    WriteTextCentred(levelFont, 71, 293, std::to_string(Levels.LevelNo), canvas);
    // The menu writes with this font as well, so the mode must be put back.
    levelFont.Glyphs.Mode = ModeKeyed;
  } else {
    WriteTextCentred(levelFont, 71, 293, std::to_string(Levels.LevelNo), canvas);
  }

  // Twenty ticks make a second. With a limit of 60, tick 1200 shows 0, and the time-out starts at
  // tick 1220, when the result is -1.
  int32_t seconds = Levels.TimeLimit - Levels.LevelTicks / 20;
  if (seconds < 0) {
    // Runs on every draw from then on; tiles that have become holes stay holes.
    ApplyTimeOut();
    seconds = 0;
  }

  const int32_t w = TimeLeftShare(57);
  // The bar is at most 57 wide and keeps its right edge at 154, so it shrinks from the left. Below
  // 10 it flashes and the number changes font.
  if (w >= 10) {
    FillBlock(canvas, 154 - w, 326, w, 15, 51);
    WriteTextCentred(GGraph.FNT6SGB, 71, 327, std::to_string(seconds), canvas);
  } else {
    FillBlock(canvas, 154 - w, 326, w, 15, Levels.BlinkTicks % 2 == 0 ? 4 : 1);
    WriteTextCentred(GGraph.FNT6SRB, 71, 327, std::to_string(seconds), canvas);
  }

  // Written back to the game, so lives never stay above ten or below zero; ten hearts reach from x
  // 203 down to 59.
  Game.Lives = std::clamp(Game.Lives, 0, 10);
  for (int32_t i = 0; i < Game.Lives; ++i) {
    const bool solid = Hero.Action == acDie && Levels.BlinkTicks % 2 == 0;
    GGraph.Heart.Mode = solid ? ModeKeyed : ModeHalfTone;
    DrawFrame(GGraph.Heart, 7, canvas, 203 - 16 * i, 361);
    // DrawItem uses the same sheet for hearts in the maze, which must not turn half-tone.
    GGraph.Heart.Mode = ModeKeyed;
  }

  // Drawn over the score, bar and hearts, but under the saved friends.
  DrawAtOwnPlace(GGraph.fm6);

  for (int32_t i = 0; i < Levels.Saved && i < 9; ++i) {
    // Seven friends fill the lower row from x 590 leftwards to 410; the eighth and ninth start
    // again at 590 in the row above.
    if (i <= 6) {
      DrawFrame(GGraph.CBXXXS, i + 1, canvas, 590 - 30 * i, 325);
    } else {
      DrawFrame(GGraph.CBXXXS, i + 1, canvas, 590 - 30 * (i - 7), 260);
    }
  }
  if (Levels.Saved == 0) DrawAtOwnPlace(GGraph.FldKbrd2);
}

}  // namespace glimdra
