#include "editor/editor_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "editor/editor_keys_help.h"
#include "editor/editor_layout.h"
#include "editor/editor_messages_page.h"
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
constexpr uint8_t EmptyColour = 3;    // the dialogs' frame: a hole, no item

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

// The play field's sky without its score boxes: the boxes' corners are
// covered with sky from just beside them.
void DrawSky(Surface& target) {
  DrawAtOffsets(GGraph.Field9, 1, target);
  CopyBlock(target, 0, 100, 256, 58, target, 0, 0);
  CopyBlock(target, 0, 124, 640, 128, target, 0, 272);
}

struct Sample {
  const TAnimBitmap* Sheet;
  int32_t Frame;
};

Sample ItemSample(int32_t item) {
  switch (item) {
    case itHeart: return {&GGraph.Heart, 1};
    case itKey: return {&GGraph.Key, 1};
    case itClock: return {&GGraph.Clsm, 1};
    case itFriend: return {&GGraph.CBXXX, 3};
    case itTreasure1: return {&GGraph.Treas10, 1};
    case itTreasure2: return {&GGraph.Treas11r, 1};
    default: return {nullptr, 0};
  }
}

// A sample's frame is larger than its picture (a friend's by far), so the
// picture itself is found and centred in the slot.
void DrawCentred(const Sample& sample, const Box& slot, Surface& target) {
  const TAnimBitmap& sheet = *sample.Sheet;
  Surface scratch(std::max(sheet.FrameWidth, 1), std::max(sheet.FrameHeight, 1));
  DrawFrame(sheet, sample.Frame, scratch, 0, 0);
  int32_t left = scratch.Width, top = scratch.Height, right = -1, bottom = -1;
  for (int32_t y = 0; y < scratch.Height; ++y) {
    for (int32_t x = 0; x < scratch.Width; ++x) {
      if (PeekPixel(scratch, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return;
  DrawFrame(sheet, sample.Frame, target, slot.X + (slot.W - (right - left + 1)) / 2 - left,
            slot.Y + (slot.H - (bottom - top + 1)) / 2 - top);
}

void DrawStrip(const EditorSession& session, Surface& target) {
  for (int32_t brush = 0; brush < BrushCount; ++brush) DrawBrushSample(brush, target);
  const Box chosen = BrushSlot(session.Model.Brush);
  OutlineBlock(target, chosen.X - 2, chosen.Y - 2, chosen.W + 4, chosen.H + 4, BrushColour);
  OutlineBlock(target, chosen.X - 1, chosen.Y - 1, chosen.W + 2, chosen.H + 2, CursorColour);
}

// The fonts have capitals only, so texts are written in them.
std::string Capitals(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

void Write(TBitmapFont& font, const TextField& field, const std::string& text, Surface& target) {
  const std::string shown = Capitals(text.substr(0, static_cast<size_t>(field.Chars)));
  WriteTextShadow(font, FieldLeft(field, shown.size()) + 2, field.Y + 2, shown, target);
  WriteText(font, FieldLeft(field, shown.size()), field.Y, shown, target);
}

std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file has a field of its own, so messages name it by its name only.
std::string WithoutFolder(std::string text, const std::string& path) {
  const size_t at = path.empty() ? std::string::npos : text.find(path);
  if (at != std::string::npos) text.replace(at, path.size(), FileName(path));
  return text;
}

void DrawFacts(const EditorSession& session, Surface& target) {
  const EditorModel& model = session.Model;
  Write(GGraph.FNT6SWB, TimeField, "TIME " + std::to_string(Levels.TimeLimit), target);
  Write(GGraph.FNT6SWB, StyleField, "STYLE " + std::to_string(Levels.FloorStyle), target);
  // A level the reader would refuse or warn about is marked in red until
  // mended; the field has no room for a sign beside it.
  Write(LevelProblems(model).empty() ? GGraph.FNT6SYB : GGraph.FNT6SRB, LevelField,
        "LEVEL " + std::to_string(model.Current + 1) + " OF " + std::to_string(model.Levels.size()), target);
  const std::string& name = model.Levels[static_cast<size_t>(model.Current)].Name;
  std::vector<size_t> widths;
  for (const TextField& f : NameFields) widths.push_back(static_cast<size_t>(f.Chars));
  const std::vector<std::string> nameLines = WrapWords(name, widths);
  for (size_t i = 0; i < nameLines.size(); ++i) Write(GGraph.FNT6SCB, NameFields[i], nameLines[i], target);
  Write(GGraph.FNT6SWB, FileField, ShortenFromLeft(FileName(model.Path), FileField.Chars), target);

  Write(GGraph.FNT6SYB, HintField, "F1 KEYS", target);
  Write(GGraph.FNT6SWB, CellField,
        "AT " + std::to_string(model.CursorCol) + "," + std::to_string(model.CursorRow), target);
  Write(GGraph.FNT6SWB, BrushField, BrushLetter(model.Brush).Name, target);

  // One status: the saved state first, then the last message or the
  // checker's verdict, so the two can never disagree.
  const std::string state = model.Dirty ? "NOT SAVED." : "SAVED.";
  std::string note = session.Verdict.empty() ? model.Status : session.Verdict;
  note = WithoutFolder(note.substr(0, note.find('\n')), model.Path);
  widths.clear();
  for (const TextField& f : StatusFields) widths.push_back(static_cast<size_t>(f.Chars));
  const std::vector<std::string> lines = WrapWords(state + " " + note, widths);
  // Lines are filled from the bottom, so that a short status sits in the
  // corner's widest line.
  const size_t first = std::size(StatusFields) - lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextField& field = StatusFields[first + i];
    Write(GGraph.FNT6SWB, field, lines[i], target);
  }
  if (!lines.empty()) {
    const TextField& field = StatusFields[first];
    WriteText(model.Dirty ? GGraph.FNT6SRB : GGraph.FNT6SGB, FieldLeft(field, lines[0].size()), field.Y,
              state, target);
  }
}

// A question in the middle of the picture: its title, and one or two lines
// of what the keys do.
void DrawBox(Surface& target, const std::string& first, const std::string& second,
             const std::string& third = "") {
  const int32_t extra = third.empty() ? 0 : 24;
  ClearChecker(target, 8, 165 - extra / 2, 624, 70 + extra);
  OutlineBlock(target, 8, 165 - extra / 2, 624, 70 + extra, 3);
  WriteTextCentred(GGraph.FNT6SCB, 320, 178 - extra / 2, Capitals(first), target);
  WriteTextCentred(GGraph.FNT6SWB, 320, 205 - extra / 2, Capitals(second), target);
  if (!third.empty()) WriteTextCentred(GGraph.FNT6SWB, 320, 205 + extra / 2, Capitals(third), target);
}

}  // namespace

void DrawBrushSample(int32_t brush, Surface& target) {
  const Box slot = BrushSlot(brush);
  if (brush == 0) {
    DrawDiamond(target, slot.X + 32, slot.Y + 16, EmptyColour);
  } else if (brush < FloorBrushes) {
    DrawFrame(GGraph.brk09, Playfield.TileFrames[static_cast<size_t>(brush)], target, slot.X, slot.Y);
  } else if (brush == FloorBrushes) {
    OutlineBlock(target, slot.X + 4, slot.Y + 4, slot.W - 8, slot.H - 8, EmptyColour);  // no item
  } else {
    DrawCentred(ItemSample(brush - FloorBrushes), slot, target);
  }
}

bool CellAt(int32_t x, int32_t y, int32_t& col, int32_t& row) {
  const double sum = (x + 32) / 32.0;    // c + r at a cell's centre
  const double diff = (y - 218) / 16.0;  // r - c
  col = static_cast<int32_t>(std::floor((sum - diff) / 2 + 0.5));
  row = static_cast<int32_t>(std::floor((sum + diff) / 2 + 0.5));
  return Grid::Inside(col, row);
}

int32_t BrushAt(int32_t x, int32_t y) {
  for (int32_t brush = 0; brush < BrushCount; ++brush)
    if (BrushSlot(brush).Contains(x, y)) return brush;
  return -1;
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
  DrawSky(target);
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
  DrawFacts(session, target);

  if (session.Mode == EditorMode::Naming)
    DrawBox(target, "New name for level " + std::to_string(model.Current + 1), session.NameDraft + "_");
  if (session.Mode == EditorMode::AskingToLeave)
    DrawBox(target, "Changes not saved", "S saves, Q leaves, Esc stays");
  if (session.Mode == EditorMode::AskingChangedOnDisk)
    DrawBox(target, "Changed on disk since read", "K keeps theirs, O overwrites,", "A saves as, Esc stays");
  if (session.Mode == EditorMode::NamingFile)
    DrawBox(target, "Save as, in the same folder", session.NameDraft + "_");
  if (session.Mode == EditorMode::ShowingKeys) DrawKeysHelp(target);
  if (session.Mode == EditorMode::ShowingMessages)
    DrawMessagesPage(model.Messages, session.MessagePage, target);
  Game.DrawTarget = previous;
}

}  // namespace glimdra::editor
