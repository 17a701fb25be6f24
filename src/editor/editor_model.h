// The level editor without a window: the pack being edited, the cursor, the
// brush, and every change undoable. The window front end only turns keys and
// clicks into these commands.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/level_letters.h"
#include "gamedata/level_pack.h"

namespace glimdra::editor {

// What the strip offers: the floor letters, then the items.
constexpr int32_t FloorBrushes = static_cast<int32_t>(FloorLetters.size());
constexpr int32_t BrushCount = FloorBrushes + static_cast<int32_t>(ItemLetters.size());

inline const LevelLetter& BrushLetter(int32_t brush) {
  return brush < FloorBrushes ? FloorLetters[static_cast<size_t>(brush)]
                              : ItemLetters[static_cast<size_t>(brush - FloorBrushes)];
}

struct EditorModel {
  std::string Path;
  std::vector<LevelText> Levels;
  // The author's header and footer as read; none for a new pack, which is
  // saved with a header that explains the letters.
  std::optional<PackFrame> Frame;
  // The file as last read or saved, byte for byte; none when nothing was
  // there. A save first compares it with what is on disk now, so that a
  // change made behind the editor's back (a second editor, a text editor)
  // is never overwritten without asking.
  std::optional<std::string> OnDisk;
  // The last save found the file changed on disk and saved nothing: the
  // player chooses between ReloadPack, OverwritePack and SavePackAs.
  bool ChangedOnDisk = false;
  int32_t Current = 0;  // index into Levels
  int32_t CursorCol = 1;
  int32_t CursorRow = 1;
  int32_t Brush = 1;  // 0..11 floors, 12..18 items (BrushLetter)
  bool Dirty = false;
  std::string Status;  // the last message shown to the player
  // The reader's messages about the file as last opened or saved, one
  // "FILE:LINE: what is wrong" each, errors first: what is left to mend.
  std::vector<std::string> Messages;

  struct Snapshot {
    std::vector<LevelText> Levels;
    int32_t Current;
  };
  std::vector<Snapshot> UndoStack;
  std::vector<Snapshot> RedoStack;  // what Undo took back; a new change clears it
};

// A level with nothing but a floor tile under the start cell in the corner.
LevelText EmptyLevel();

// Opens `path`: its levels when it loads, one empty level when nothing is
// there. A pack whose levels have errors or warnings opens too, to be
// mended, with the reader's messages in Messages. False (with Status set to
// the messages) when it cannot be read (a folder, a link loop, no
// permission) or cannot be split into levels (no levels, more than 99, one
// incomplete): the editor does not overwrite a file it could not read.
// A new pack is refused too when its folder is missing or the player may
// not write there, since it could never be saved.
bool OpenPack(EditorModel& model, const std::string& path);
// Saves the pack, then reads the saved file again for its Messages. False
// when it cannot be written, and when the file on disk is no longer the one
// read or last saved (ChangedOnDisk is then set and nothing is written).
bool SavePack(EditorModel& model);
// Saves over whatever is on disk now: the player chose to.
bool OverwritePack(EditorModel& model);
// Takes the file as it is on disk now; the pack being edited stays one
// undo away, so nothing of it is lost.
bool ReloadPack(EditorModel& model);
// Saves the pack as a new file `path` (never over one that exists), which
// it is edited as from then on.
bool SavePackAs(EditorModel& model, const std::string& path);

LevelText& CurrentLevel(EditorModel& model);
char FloorAt(const EditorModel& model, int32_t col, int32_t row);
char ItemAt(const EditorModel& model, int32_t col, int32_t row);

void MoveCursor(EditorModel& model, int32_t dcol, int32_t drow);
void SetCursor(EditorModel& model, int32_t col, int32_t row);
void StepBrush(EditorModel& model, int32_t step);

// The changes; each can be undone.
void PaintBrush(EditorModel& model);                   // the brush at the cursor
void ClearCell(EditorModel& model);                    // hole, no item (the start stays)
void PlaceStart(EditorModel& model);                   // the start cell moves to the cursor
void StepFloorStyle(EditorModel& model);               // 0..9, round
void StepTimeLimit(EditorModel& model, int32_t step);  // 1..99
bool RenameLevel(EditorModel& model, const std::string& name);
void AddLevel(EditorModel& model);     // an empty level after this one
bool RemoveLevel(EditorModel& model);  // never the last one left
bool MoveLevel(EditorModel& model, int32_t step);
bool Undo(EditorModel& model);
bool Redo(EditorModel& model);

void SelectLevel(EditorModel& model, int32_t step);

// The reader's messages for the level being edited, as one text.
std::string LevelProblems(const EditorModel& model);

}  // namespace glimdra::editor
