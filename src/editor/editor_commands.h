// Keys and clicks of the editor window as commands on the model, without
// any window: the front end passes virtual-key codes, typed text and picture
// pixels.
#pragma once
#include <cstdint>
#include <string>

#include "editor/editor_model.h"

namespace glimdra::editor {

enum class EditorRequest { None, TestPlay, Check, Leave };

// What the window is doing besides plain editing.
enum class EditorMode {
  Editing,
  Naming,
  AskingToLeave,
  ShowingKeys,
  ShowingMessages,
  // A save found the pack changed on disk: K keeps theirs (reloads), O
  // overwrites, A saves under another name, Escape saves nothing.
  AskingChangedOnDisk,
  NamingFile,  // the other name, typed
};

struct EditorSession {
  EditorModel Model;
  EditorMode Mode = EditorMode::Editing;
  std::string NameDraft;  // the level's new name, or the file's other name
  // The save that found the pack changed came from leaving: once saved,
  // the editor leaves.
  bool LeaveWhenSaved = false;
  std::string Verdict;      // the checker's line for the level, when asked
  int32_t MessagePage = 0;  // the page of the reader's messages shown
};

// Arrows move the cursor, space paints the brush, Tab and Shift+Tab choose
// the brush, Backspace clears the cell, B puts the start there, N names the
// level, Y steps the floor style, T and Shift+T the time limit; Ctrl with
// left and right chooses the level, with Shift moves it; Ctrl+N adds a
// level, Ctrl+Backspace removes it, Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z
// redoes, Ctrl+S saves (asking first when the file changed on disk since it
// was read); P plays the level, V asks the checker, F1 shows the
// keys (any key closes them), M the reader's messages (PgUp, PgDn and the
// arrows turn their pages, any other key closes them), Escape leaves (asking first when unsaved).
EditorRequest HandleEditorKey(EditorSession& session, int32_t virtualKey, bool ctrl, bool shift);
// The window asked to close (Escape, the drawn close button, the window
// manager): Leave at once when nothing is unsaved, else the editor asks.
EditorRequest HandleEditorClose(EditorSession& session);
// Text typed while naming a level.
void HandleEditorText(EditorSession& session, const std::string& text);
// A left click at picture pixel (x, y): a maze cell moves the cursor there
// and paints, a strip entry becomes the brush.
void HandleEditorClick(EditorSession& session, int32_t x, int32_t y);
// The pointer over a maze cell moves the cursor there.
void HandleEditorPointer(EditorSession& session, int32_t x, int32_t y);

}  // namespace glimdra::editor
