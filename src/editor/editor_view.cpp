#include "editor/editor_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "game/screens_common.h"
#include "gamedata/levels.h"
#include "gfx/anim_bitmap.h"
#include "gfx/bitmap_font.h"
#include "gfx/game_graphics.h"

namespace glimdra::editor {

namespace {

constexpr uint8_t CursorColour = 14;  // bright yellow
constexpr uint8_t BrushColour = 15;   // white

int32_t ItemX(int32_t brush) { return ItemStripLeft + (brush - 12) * ItemStep; }

int32_t CellX(int32_t c, int32_t r) { return 32 * (c + r) - 32; }
int32_t CellY(int32_t c, int32_t r) { return 16 * (r - c) + 218; }

// The top face of a tile is a diamond 64 wide and 32 high.
void DrawDiamond(Surface& target, int32_t cx, int32_t cy, uint8_t colour) {
  for (int32_t i = 0; i <= 32; ++i) {
    const int32_t dy = i / 2;
    PutPixel(target, cx - 32 + i, cy - dy, colour);
    PutPixel(target, cx - 32 + i, cy + dy, colour);
    PutPixel(target, cx + 32 - i, cy - dy, colour);
    PutPixel(target, cx + 32 - i, cy + dy, colour);
  }
}

void DrawItemSample(int32_t item, Surface& target, int32_t x, int32_t y) {
  switch (item) {
    case itHeart: DrawFrame(GGraph.Heart, 1, target, x, y + 8); break;
    case itKey: DrawFrame(GGraph.Key, 1, target, x, y + 8); break;
    case itClock: DrawFrame(GGraph.Clsm, 1, target, x, y + 8); break;
    case itFriend: DrawFrame(GGraph.CBXXX, 3, target, x - 8, y - 4); break;
    case itTreasure1: DrawFrame(GGraph.Treas10, 1, target, x, y + 8); break;
    case itTreasure2: DrawFrame(GGraph.Treas11r, 1, target, x, y + 8); break;
    default: break;
  }
}

void DrawStrip(const EditorSession& session, Surface& target) {
  // Right to left, so that each tile's left half stays in sight.
  for (int32_t i = 11; i >= 0; --i) {
    const int32_t x = 4 + i * StripStep;
    if (i == 0) {
      DrawDiamond(target, x + 32, StripTop + 16, 1);
    } else {
      DrawFrame(GGraph.brk09, Playfield.TileFrames[static_cast<size_t>(i)], target, x, StripTop);
    }
  }
  for (int32_t i = 12; i < BrushCount; ++i) DrawItemSample(i - 12, target, ItemX(i), ItemStripTop);
  const int32_t brush = session.Model.Brush;
  if (brush < 12) {
    OutlineBlock(target, 4 + brush * StripStep - 1, StripTop - 2, StripStep + 1, 52, BrushColour);
  } else {
    OutlineBlock(target, ItemX(brush) - 2, ItemStripTop - 2, ItemStep, 40, BrushColour);
  }
}

void WriteLine(TBitmapFont& font, int32_t x, int32_t y, const std::string& text, Surface& target) {
  WriteText(font, x, y, text, target);
}

void DrawBox(Surface& target, const std::string& first, const std::string& second) {
  ClearChecker(target, 60, 165, 520, 70);
  OutlineBlock(target, 60, 165, 520, 70, 3);
  WriteTextCentred(GGraph.FNT6SCB, 320, 178, first, target);
  WriteTextCentred(GGraph.FNT6SWB, 320, 205, second, target);
}

}  // namespace

bool CellAt(int32_t x, int32_t y, int32_t& col, int32_t& row) {
  const double sum = (x + 32) / 32.0;    // c + r at a cell's centre
  const double diff = (y - 218) / 16.0;  // r - c
  col = static_cast<int32_t>(std::floor((sum - diff) / 2 + 0.5));
  row = static_cast<int32_t>(std::floor((sum + diff) / 2 + 0.5));
  return Grid::Inside(col, row);
}

int32_t BrushAt(int32_t x, int32_t y) {
  if (y >= ItemStripTop - 2 && y < ItemStripTop + 38 && x >= ItemX(12) - 2 && x < ItemX(BrushCount) - 2)
    return 12 + (x - ItemX(12) + 2) / ItemStep;
  if (y < StripTop - 2 || y >= StripTop + 50 || x < 4) return -1;
  const int32_t i = (x - 4) / StripStep;
  return i < 12 ? i : -1;
}

void PrepareEditorLevel(const EditorModel& model) {
  // The level goes through the game's own loader into the game's grids, so
  // what the editor shows is what play will load.
  UseLevelPack(model.Levels, LevelSet.SettingsFile, LevelSet.EarlierSettingsFile);
  Levels.LevelNo = model.Current + 1;
  Levels.Saved = 0;
  LoadLevel();
  Playfield.TileFrames[fkFloor] = Levels.FloorStyle + 1;
  Hero.PlayerCol = Hero.TargetCol = Levels.StartCol;
  Hero.PlayerRow = Hero.TargetRow = Levels.StartRow;
  Hero.Action = acIdle;
  Hero.ActionStep = 0;
  PlayerToScreen();
}

void DrawEditor(const EditorSession& session, Surface& target) {
  const EditorModel& model = session.Model;
  Surface* const previous = Game.DrawTarget;
  Game.DrawTarget = &target;
  DrawAtOffsets(GGraph.Field9, 1, target);
  DrawMaze(0, Levels.Floor, Levels.Items);
  // The hero stands on the start cell, unless the level has none.
  bool hasStart = false;
  for (const std::string& row : model.Levels[static_cast<size_t>(model.Current)].Rows)
    for (size_t i = 1; i < row.size(); i += 2) hasStart = hasStart || row[i] == 'b';
  if (hasStart) {
    DrawFrame(GGraph.cbw, 1, target, GGraph.cbw.OffsetX + Playfield.PlayerX - 1,
              GGraph.cbw.OffsetY + Playfield.PlayerY);
  }
  for (int32_t thick = 0; thick < 2; ++thick)
    DrawDiamond(target, CellX(model.CursorCol, model.CursorRow),
                CellY(model.CursorCol, model.CursorRow) + thick, CursorColour);
  DrawStrip(session, target);

  const std::string levelLine =
      "Level " + std::to_string(model.Current + 1) + " of " + std::to_string(model.Levels.size());
  WriteLine(GGraph.FNT6SYB, 8, 330, levelLine, target);
  WriteLine(GGraph.FNT6SWB, 8, 352, Levels.LevelName, target);
  WriteLine(GGraph.FNT6SWB, 8, 372,
            "Style " + std::to_string(Levels.FloorStyle) + "  Time " + std::to_string(Levels.TimeLimit),
            target);
  const std::string cell = "Cell " + std::to_string(model.CursorCol) + "," + std::to_string(model.CursorRow);
  WriteLine(GGraph.FNT6SWB, 440, 330, cell, target);
  WriteLine(GGraph.FNT6SWB, 440, 352, BrushLetter(model.Brush).Name, target);
  WriteLine(model.Dirty ? GGraph.FNT6SRB : GGraph.FNT6SGB, 440, 372, model.Dirty ? "Not saved" : "Saved",
            target);
  // The note: the last message or the checker's verdict.
  std::string note = session.Verdict.empty() ? model.Status : session.Verdict;
  note = note.substr(0, note.find('\n'));
  // Three lines at most, left of the item strip.
  constexpr size_t LineLength = 32;
  for (int32_t line = 0; line < 3 && !note.empty(); ++line) {
    size_t cut = note.size() > LineLength ? note.rfind(' ', LineLength) : note.size();
    if (cut == std::string::npos || cut == 0) cut = std::min(note.size(), LineLength);
    WriteLine(GGraph.FNT6SWB, 8, 62 + 18 * line, note.substr(0, cut), target);
    note.erase(0, std::min(note.size(), cut + 1));
  }

  if (session.Mode == EditorMode::Naming)
    DrawBox(target, "New name for " + Levels.LevelName, session.NameDraft + "_");
  if (session.Mode == EditorMode::AskingToLeave)
    DrawBox(target, "Changes not saved", "S saves, Q leaves, Esc stays");
  Game.DrawTarget = previous;
}

}  // namespace glimdra::editor
