// Every change first keeps a copy of the pack, so undo is one step back for
// whatever the change was; a pack of 99 levels is small enough for that.
#include "editor/editor_model.h"

#include <algorithm>

#include "base/text_lines.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/level_params.h"
#include "gamedata/levels.h"
#include "platform/files.h"
#include "platform/new_file_check.h"

namespace glimdra::editor {

namespace {

// At 500 copies the oldest is dropped before the next goes in, so the stack stays at 500 and the
// earliest changes can no longer be undone.
constexpr size_t MaxUndo = 500;

void Keep(std::vector<EditorModel::Snapshot>& stack, const EditorModel& model) {
  if (stack.size() >= MaxUndo) stack.erase(stack.begin());
  // A copy holds the levels and the current index but not the cursor or the brush, so undo leaves
  // those two where they are.
  stack.push_back({model.Levels, model.Current});
}

// The last message was about the pack before this change ("Saved ..."
// included), so it goes with the change.
void Remember(EditorModel& model) {
  // This has to run before the levels are touched, and after the caller's checks: a command that
  // turns out to change nothing would otherwise add an empty undo step and throw away the redo
  // steps.
  Keep(model.UndoStack, model);
  model.RedoStack.clear();
  model.Dirty = true;
  model.Status.clear();
}

// One step from `from` back to the pack it holds, the pack left behind kept
// on `to`.
bool Step(EditorModel& model, std::vector<EditorModel::Snapshot>& from,
          std::vector<EditorModel::Snapshot>& to) {
  if (from.empty()) return false;
  // The present pack is kept before it is overwritten, which is what lets Undo and Redo share this
  // function with the stacks swapped.
  Keep(to, model);
  // The levels can be moved out instead of copied because the entry is popped just below.
  model.Levels = std::move(from.back().Levels);
  model.Current = from.back().Current;
  from.pop_back();
  // Stepping back to the pack as saved still counts as unsaved, since no snapshot records whether
  // it was the saved one.
  model.Dirty = true;
  model.Status.clear();
  return true;
}

// Columns and rows count from 1, and a row's string holds two characters a cell: part 0 is the
// floor, part 1 the item. Column 3 has its floor at index 4 and its item at index 5.
char& Cell(EditorModel& model, int32_t col, int32_t row, int32_t part) {
  return CurrentLevel(model).Rows[static_cast<size_t>(row - 1)][static_cast<size_t>(2 * col - 2 + part)];
}

// The read's messages, kept one a line, and what the status says of them.
std::string TakeMessages(EditorModel& model, const PackReadResult& result) {
  const std::string report = result.Report(model.Path);
  model.Messages.clear();
  for (size_t pos = 0; pos < report.size();) model.Messages.emplace_back(NextLine(report, pos));
  if (model.Messages.empty()) return "";
  auto count = [](int32_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  // A count of zero is left out: two errors and one warning give "2 errors, 1 warning", two errors
  // alone give "2 errors".
  const std::string counted = result.Errors == 0 ? count(result.Warnings, "warning")
                              : result.Warnings == 0
                                  ? count(result.Errors, "error")
                                  : count(result.Errors, "error") + ", " + count(result.Warnings, "warning");
  return ", " + counted + " (M shows them)";
}

// The folder a path names its file in, as the player wrote it.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Whether the file is still what the editor last read or saved there; false
// with `error` set when that cannot be told because it cannot be read.
bool StillOnDisk(const EditorModel& model, bool& same, std::string& error) {
  // A file grown past what a pack may be is a change too, told by its start.
  const FileRead now = ReadWholeFile(model.Path, MaxPackFileSize);
  if (!now.Ok && !now.Missing && !now.TooLarge) {
    error = model.Path + ": cannot be read to see whether it changed (" + FailureReason(now.Error) + ")";
    return false;
  }
  same = model.OnDisk ? now.Ok && now.Bytes == *model.OnDisk : now.Missing;
  return true;
}

// Writes the pack to `path`, then reads the saved file again for its
// messages.
bool WritePack(EditorModel& model, const std::string& path) {
  const std::string text = WriteLevelPack(model.Levels, model.Frame ? &*model.Frame : nullptr);
  std::string error;
  if (!SaveLevelPackText(path, text, error)) {
    model.Status = error;
    return false;
  }
  model.Path = path;
  model.OnDisk = text;
  model.ChangedOnDisk = false;
  model.Dirty = false;
  model.Status = "Saved " + model.Path;
  // The file as saved, checked by the reader that will play it.
  PackReadResult result;
  if (ReadLevelPackFile(model.Path, result, error)) {
    model.Status += TakeMessages(model, result);
  } else {
    model.Messages = {error};
  }
  return true;
}

}  // namespace

LevelText EmptyLevel() {
  LevelText level;
  level.Name = "New level";
  level.Params = "0 30";
  for (std::string& row : level.Rows) row = std::string(RowLength, ' ');
  level.Rows[0][0] = 'R';
  level.Rows[0][1] = StartLetter;
  return level;
}

bool OpenPack(EditorModel& model, const std::string& path) {
  model = EditorModel{};
  model.Path = path;
  PackReadResult result;
  std::string error;
  bool missing = false;
  std::string bytes;
  if (!ReadLevelPackFile(path, result, error, &missing, true, &bytes)) {
    if (!missing) {
      model.Status = error;
      return false;
    }
    // A pack that could never be saved is refused before any work is
    // done on it. A link to a file still to be made makes it where the
    // link points.
    std::string reason;
    if (!CanMakeFile(path, reason)) {
      model.Status =
          path + ": cannot make a new pack in the folder '" + FolderOf(path) + "' (" + reason + ")";
      return false;
    }
    model.Levels = {EmptyLevel()};
    model.Status = "New pack " + path;
    return true;
  }
  if (result.Levels.empty()) {
    model.Status = result.Report(path);
    return false;
  }
  model.Levels = std::move(result.Levels);
  model.Frame = std::move(result.Frame);
  model.OnDisk = std::move(bytes);
  model.Status = "Opened " + path + TakeMessages(model, result);
  return true;
}

bool SavePack(EditorModel& model) {
  bool same = false;
  std::string error;
  if (!StillOnDisk(model, same, error)) {
    model.Status = error;
    return false;
  }
  if (!same) {
    model.ChangedOnDisk = true;
    model.Status =
        model.Path + (model.OnDisk ? " changed on disk; not saved" : " made on disk meanwhile; not saved");
    return false;
  }
  return WritePack(model, model.Path);
}

bool OverwritePack(EditorModel& model) { return WritePack(model, model.Path); }

bool ReloadPack(EditorModel& model) {
  EditorModel theirs;
  if (!OpenPack(theirs, model.Path)) {
    model.Status = theirs.Status;
    return false;
  }
  Keep(model.UndoStack, model);
  model.RedoStack.clear();
  model.Levels = std::move(theirs.Levels);
  model.Frame = std::move(theirs.Frame);
  model.OnDisk = std::move(theirs.OnDisk);
  model.Messages = std::move(theirs.Messages);
  model.Current = std::min(model.Current, static_cast<int32_t>(model.Levels.size()) - 1);
  model.ChangedOnDisk = false;
  model.Dirty = false;
  model.Status = "Took " + model.Path + " as it is on disk (Ctrl+Z brings back the pack edited)";
  return true;
}

bool SavePackAs(EditorModel& model, const std::string& path) {
  std::string reason;
  if (PathExists(path) || IsFolder(path)) {
    model.Status = path + " already exists; a pack is saved as a new file only";
    return false;
  }
  if (!CanMakeFile(path, reason)) {
    model.Status = path + ": cannot be saved in the folder '" + FolderOf(path) + "' (" + reason + ")";
    return false;
  }
  return WritePack(model, path);
}

LevelText& CurrentLevel(EditorModel& model) { return model.Levels[static_cast<size_t>(model.Current)]; }

char FloorAt(const EditorModel& model, int32_t col, int32_t row) {
  return model.Levels[static_cast<size_t>(model.Current)]
      .Rows[static_cast<size_t>(row - 1)][static_cast<size_t>(2 * col - 2)];
}

char ItemAt(const EditorModel& model, int32_t col, int32_t row) {
  return model.Levels[static_cast<size_t>(model.Current)]
      .Rows[static_cast<size_t>(row - 1)][static_cast<size_t>(2 * col - 1)];
}

void MoveCursor(EditorModel& model, int32_t dcol, int32_t drow) {
  SetCursor(model, model.CursorCol + dcol, model.CursorRow + drow);
}

void SetCursor(EditorModel& model, int32_t col, int32_t row) {
  model.CursorCol = std::clamp(col, 1, MazeSize);
  model.CursorRow = std::clamp(row, 1, MazeSize);
}

void StepBrush(EditorModel& model, int32_t step) {
  // The remainder of a negative number is negative in C++, hence the second step: with 19 brushes,
  // going back from 0 gives -1, then 18.
  model.Brush = ((model.Brush + step) % BrushCount + BrushCount) % BrushCount;
}

void PaintBrush(EditorModel& model) {
  const int32_t col = model.CursorCol, row = model.CursorRow;
  const bool floor = model.Brush < FloorBrushes;
  const char letter = BrushLetter(model.Brush).Letter;
  // The start cell keeps its mark: an item painted there would remove the
  // only start, which is what PlaceStart is for.
  if (!floor && ItemAt(model, col, row) == StartLetter) {
    model.Status = "The start cell carries no item";
    return;
  }
  // Painting what is already there is no change and costs no undo step.
  if ((floor ? FloorAt(model, col, row) : ItemAt(model, col, row)) == letter) return;
  Remember(model);
  Cell(model, col, row, floor ? 0 : 1) = letter;
}

void ClearCell(EditorModel& model) {
  const int32_t col = model.CursorCol, row = model.CursorRow;
  const bool start = ItemAt(model, col, row) == StartLetter;
  // On the start cell a blank floor is enough to have nothing to clear, as its mark stays anyway.
  if (FloorAt(model, col, row) == ' ' && (start || ItemAt(model, col, row) == ' ')) return;
  Remember(model);
  Cell(model, col, row, 0) = ' ';
  if (!start) Cell(model, col, row, 1) = ' ';
}

void PlaceStart(EditorModel& model) {
  if (ItemAt(model, model.CursorCol, model.CursorRow) == StartLetter) return;
  Remember(model);
  // Only the odd positions, the items, are searched, so floor letters are left alone. Every mark
  // found is removed, leaving one start even if the level had several.
  for (std::string& row : CurrentLevel(model).Rows)
    for (size_t i = 1; i < row.size(); i += 2)
      if (row[i] == StartLetter) row[i] = ' ';
  Cell(model, model.CursorCol, model.CursorRow, 1) = StartLetter;
}

void StepFloorStyle(EditorModel& model) {
  Remember(model);
  LevelText& level = CurrentLevel(model);
  LevelParams params = ReadLevelParams(level.Params);
  params.FloorStyle = (params.FloorStyle + 1) % 10;
  level.Params = LevelParamsText(params);
}

void StepTimeLimit(EditorModel& model, int32_t step) {
  LevelText& level = CurrentLevel(model);
  LevelParams params = ReadLevelParams(level.Params);
  const int32_t time = std::clamp(params.TimeLimit + step, 1, 99);
  if (time == params.TimeLimit) return;
  Remember(model);
  params.TimeLimit = time;
  CurrentLevel(model).Params = LevelParamsText(params);
}

bool RenameLevel(EditorModel& model, const std::string& name) {
  // A name is written between double quotes on one line of the pack.
  if (name.size() > static_cast<size_t>(MaxLevelNameLength) ||
      name.find_first_of("\"\r\n") != std::string::npos) {
    model.Status = "A name has at most 40 characters and no double quote";
    return false;
  }
  if (name == CurrentLevel(model).Name) return true;
  Remember(model);
  CurrentLevel(model).Name = name;
  return true;
}

void AddLevel(EditorModel& model) {
  if (model.Levels.size() >= static_cast<size_t>(MaxPackLevels)) {
    model.Status = "A pack holds at most 99 levels";
    return;
  }
  Remember(model);
  // The position after the current level may be the end of the list, which insert accepts.
  model.Levels.insert(model.Levels.begin() + model.Current + 1, EmptyLevel());
  ++model.Current;
}

bool RemoveLevel(EditorModel& model) {
  if (model.Levels.size() <= 1) {
    model.Status = "A pack keeps at least one level";
    return false;
  }
  Remember(model);
  model.Levels.erase(model.Levels.begin() + model.Current);
  // The next level moves into the gap, so the index changes only when the last one went: removing
  // index 4 of five levels leaves 3.
  model.Current = std::min(model.Current, static_cast<int32_t>(model.Levels.size()) - 1);
  return true;
}

bool MoveLevel(EditorModel& model, int32_t step) {
  const int32_t target = model.Current + step;
  if (target < 0 || target >= static_cast<int32_t>(model.Levels.size())) return false;
  Remember(model);
  // The two levels change places, and Current follows the one being moved.
  std::swap(model.Levels[static_cast<size_t>(model.Current)], model.Levels[static_cast<size_t>(target)]);
  model.Current = target;
  return true;
}

bool Undo(EditorModel& model) {
  if (Step(model, model.UndoStack, model.RedoStack)) return true;
  model.Status = "Nothing to undo";
  return false;
}

bool Redo(EditorModel& model) {
  if (Step(model, model.RedoStack, model.UndoStack)) return true;
  model.Status = "Nothing to redo";
  return false;
}

void SelectLevel(EditorModel& model, int32_t step) {
  // Choosing a level is not a change and keeps no copy. The list must not be empty, or the upper
  // bound would fall below 0.
  model.Current = std::clamp(model.Current + step, 0, static_cast<int32_t>(model.Levels.size()) - 1);
}

// An empty text means nothing to mend; the view relies on this to choose the colour of the level
// field.
std::string LevelProblems(const EditorModel& model) {
  std::string text;
  const std::array<int32_t, 12> noLines{};
  for (const PackMessage& m :
       CheckLevelText(model.Levels[static_cast<size_t>(model.Current)], model.Current + 1, noLines))
    text += (m.Error ? "" : "warning: ") + m.Text + "\n";
  return text;
}

}  // namespace glimdra::editor
