/*
 * Turns the level editor's keys, typed text, clicks and pointer moves into changes to an
 * EditorSession. The session's Mode decides which handler gets a key: outside Editing, a question,
 * a name box or a page takes it before the editing commands can see it. Model functions do the
 * actual editing, and the returned EditorRequest tells the caller when to leave, test-play or
 * check. A save that finds the file changed on disk moves through AskingChangedOnDisk, and perhaps
 * NamingFile, while LeaveWhenSaved remembers whether the player was on the way out. Both name
 * boxes share NameDraft, so whoever opens one must set it first.
 */
#include "editor/editor_commands.h"

#include <algorithm>

#include "base/key_array.h"
#include "editor/editor_messages_page.h"
#include "editor/editor_view.h"
#include "platform/files.h"

namespace glimdra::editor {

namespace {

constexpr int32_t KeyPageUp = 33;
constexpr int32_t KeyPageDown = 34;
// The virtual-key code of a letter is its upper-case ASCII code, so 'A' is 65, the same as
// vk::KeyA. Shift does not change the code; it arrives as a separate flag.
constexpr int32_t KeyA = 'A';
constexpr int32_t KeyB = 'B';
constexpr int32_t KeyK = 'K';
constexpr int32_t KeyO = 'O';
constexpr int32_t KeyM = 'M';
constexpr int32_t KeyN = 'N';
constexpr int32_t KeyQ = 'Q';
constexpr int32_t KeyS = 'S';
constexpr int32_t KeyT = 'T';
constexpr int32_t KeyV = 'V';
constexpr int32_t KeyY = 'Y';

// Handles only the keys that end or shorten the name; the letters arrive through HandleEditorText.
// When RenameLevel refuses the draft, the mode stays Naming and the player can correct it.
EditorRequest NamingKey(EditorSession& session, int32_t key) {
  EditorModel& model = session.Model;
  if (key == vk::Return) {
    // Enter on an empty line keeps the name the level had.
    if (session.NameDraft.empty() || RenameLevel(model, session.NameDraft))
      session.Mode = EditorMode::Editing;
  } else if (key == vk::Escape) {
    session.Mode = EditorMode::Editing;
  } else if (key == vk::Back && !session.NameDraft.empty()) {
    session.NameDraft.pop_back();
  }
  return EditorRequest::None;
}

EditorRequest MessagesKey(EditorSession& session, int32_t key) {
  int32_t step = 0;
  if (key == KeyPageUp || key == vk::Up || key == vk::Left) step = -1;
  if (key == KeyPageDown || key == vk::Down || key == vk::Right) step = +1;
  if (step == 0) {
    session.Mode = EditorMode::Editing;  // the key only closes the messages
  } else {
    // Paging stops at both ends instead of wrapping: with three pages, Down on page 2 stays on
    // page 2.
    session.MessagePage =
        std::clamp(session.MessagePage + step, 0, MessagePageCount(session.Model.Messages) - 1);
  }
  return EditorRequest::None;
}

// A save, and the question when the file changed on disk: true when saved.
bool Save(EditorSession& session, bool leaving) {
  // A save that fails for another reason than a changed file leaves Mode alone, so the player
  // stays where the save was asked for.
  if (SavePack(session.Model)) return true;
  if (session.Model.ChangedOnDisk) {
    session.Mode = EditorMode::AskingChangedOnDisk;
    // Written each time the question comes up, so a plain Ctrl+S also clears an intention to leave
    // left from an earlier save.
    session.LeaveWhenSaved = leaving;
  }
  return false;
}

// Once saved after the question, the editor leaves if that is where the
// player was going.
EditorRequest Saved(EditorSession& session) {
  session.Mode = EditorMode::Editing;
  return session.LeaveWhenSaved ? EditorRequest::Leave : EditorRequest::None;
}

// "islands.pack" becomes "islands-2.pack" (or -3, ...) in the same folder:
// a name free for the player to take or change.
std::string FreeName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  // Searched in the name alone, so a dot in a folder's name is not taken for the start of an
  // extension.
  const size_t dot = name.find_last_of('.');
  // A leading dot starts no extension: ".pack" becomes ".pack-2". Only the last dot counts, so
  // "a.b.pack" becomes "a.b-2.pack".
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = stem.size() == name.size() ? "" : name.substr(stem.size());
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  for (int32_t n = 2;; ++n) {
    const std::string candidate = stem + "-" + std::to_string(n) + extension;
    // Returned without its folder, since NamingFileKey puts the folder in front again and accepts
    // plain file names only. The limit of 99 keeps the loop finite.
    if (!PathExists(folder + candidate) || n >= 99) return candidate;
  }
}

// K reloads the pack, O overwrites the file, A asks for another name and Escape gives up the save.
// A reload or overwrite that fails keeps the question open. K and Escape go back to editing even
// if the save began on the way out; only a completed save goes through Saved and may leave.
EditorRequest ChangedOnDiskKey(EditorSession& session, int32_t key) {
  EditorModel& model = session.Model;
  if (key == KeyK) {
    if (ReloadPack(model)) session.Mode = EditorMode::Editing;
  } else if (key == KeyO) {
    if (OverwritePack(model)) return Saved(session);
  } else if (key == KeyA) {
    session.NameDraft = FreeName(model.Path);
    session.Mode = EditorMode::NamingFile;
  } else if (key == vk::Escape) {
    model.Status = "Not saved: " + model.Path + " changed on disk";
    session.Mode = EditorMode::Editing;
  }
  return EditorRequest::None;
}

// The other name is a file in the pack's own folder.
EditorRequest NamingFileKey(EditorSession& session, int32_t key) {
  EditorModel& model = session.Model;
  if (key == vk::Return) {
    // A refused name keeps both the mode and the draft, so it can be corrected in place.
    if (!IsPlainFileName(session.NameDraft)) {
      model.Status = "A plain file name, without folders";
      return EditorRequest::None;
    }
    const size_t slash = model.Path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : model.Path.substr(0, slash + 1);
    if (SavePackAs(model, folder + session.NameDraft)) return Saved(session);
  } else if (key == vk::Escape) {
    // Goes back to the question and not to editing, because the save is still undecided.
    session.Mode = EditorMode::AskingChangedOnDisk;
  } else if (key == vk::Back && !session.NameDraft.empty()) {
    session.NameDraft.pop_back();
  }
  return EditorRequest::None;
}

EditorRequest LeavingKey(EditorSession& session, int32_t key) {
  if (key == KeyS) {
    // On failure Save may have switched to the question about the changed file, so Mode must not
    // be touched here; otherwise the question to leave stays up.
    if (!Save(session, true)) return EditorRequest::None;
    session.Mode = EditorMode::Editing;
    return EditorRequest::Leave;
  }
  // Leaves without saving; the changes are dropped by the player's choice.
  if (key == KeyQ) return EditorRequest::Leave;
  if (key == vk::Escape) session.Mode = EditorMode::Editing;
  return EditorRequest::None;
}

EditorRequest CtrlKey(EditorSession& session, int32_t key, bool shift) {
  EditorModel& model = session.Model;
  switch (key) {
    case vk::Left:
    case vk::Right: {
      const int32_t step = key == vk::Left ? -1 : +1;
      // With Shift the level itself moves in the pack; without it only the selection does.
      if (shift) {
        MoveLevel(model, step);
      } else {
        SelectLevel(model, step);
      }
      break;
    }
    case KeyN: AddLevel(model); break;
    case vk::Back: RemoveLevel(model); break;
    case 'Z':
      if (shift) {
        Redo(model);
      } else {
        Undo(model);
      }
      break;
    case KeyY: Redo(model); break;
    // The result can be ignored: Save has already opened the question if one is needed, and
    // `false` means that answering it will not leave the editor.
    case KeyS: Save(session, false); break;
    default: break;
  }
  return EditorRequest::None;
}

}  // namespace

// The modes are tested before Ctrl, so Ctrl shortcuts do nothing special while a question, box or
// page is open. Those branches also return before the verdict is looked at.
EditorRequest HandleEditorKey(EditorSession& session, int32_t key, bool ctrl, bool shift) {
  if (session.Mode == EditorMode::Naming) return NamingKey(session, key);
  if (session.Mode == EditorMode::AskingToLeave) return LeavingKey(session, key);
  if (session.Mode == EditorMode::AskingChangedOnDisk) return ChangedOnDiskKey(session, key);
  if (session.Mode == EditorMode::NamingFile) return NamingFileKey(session, key);
  if (session.Mode == EditorMode::ShowingMessages) return MessagesKey(session, key);
  if (session.Mode == EditorMode::ShowingKeys) {
    // The key that closes the keys does nothing else, so a reader who
    // presses Escape or P to close them neither leaves nor plays.
    session.Mode = EditorMode::Editing;
    return EditorRequest::None;
  }
  // Remembered so that the end of the function can tell whether the key selected another level.
  const int32_t level = session.Model.Current;
  EditorRequest request = EditorRequest::None;
  if (ctrl) {
    request = CtrlKey(session, key, shift);
  } else {
    EditorModel& model = session.Model;
    switch (key) {
      case vk::Left: MoveCursor(model, -1, 0); break;
      case vk::Right: MoveCursor(model, +1, 0); break;
      case vk::Up: MoveCursor(model, 0, -1); break;
      case vk::Down: MoveCursor(model, 0, +1); break;
      case vk::Space: PaintBrush(model); break;
      case vk::Tab: StepBrush(model, shift ? -1 : +1); break;
      case vk::Back: ClearCell(model); break;
      case KeyB: PlaceStart(model); break;
      case KeyY: StepFloorStyle(model); break;
      case KeyT: StepTimeLimit(model, shift ? -1 : +1); break;
      case KeyN:
        // Starts empty and not with the present name, so Enter straight away changes nothing.
        session.NameDraft.clear();
        session.Mode = EditorMode::Naming;
        break;
      case vk::F1: session.Mode = EditorMode::ShowingKeys; break;
      case KeyM:
        if (model.Messages.empty()) {
          model.Status = "The reader has nothing to say about the pack";
        } else {
          session.MessagePage = 0;
          session.Mode = EditorMode::ShowingMessages;
        }
        break;
      case vk::KeyP: request = EditorRequest::TestPlay; break;
      case KeyV: request = EditorRequest::Check; break;
      case vk::Escape: request = HandleEditorClose(session); break;
      default: break;
    }
  }
  // A verdict belongs to the level as it was checked.
  if (session.Model.Current != level || session.Model.Dirty) session.Verdict.clear();
  return request;
}

// With unsaved changes this replaces whatever mode was active by the question that LeavingKey
// answers; without them the mode is left alone.
EditorRequest HandleEditorClose(EditorSession& session) {
  if (!session.Model.Dirty) return EditorRequest::Leave;
  session.Mode = EditorMode::AskingToLeave;
  return EditorRequest::None;
}

// Text counts only in the two name boxes. The cast to unsigned matters where char is signed: bytes
// above 0x7f would otherwise be negative and be dropped along with the control characters. Limits
// are in bytes, and what does not fit is ignored. A file name that FreeName filled in beyond 36
// bytes is not cut, but takes no more characters.
void HandleEditorText(EditorSession& session, const std::string& text) {
  if (session.Mode == EditorMode::NamingFile) {
    // As long as the box shows; the name is checked when it is taken.
    for (char ch : text)
      if (static_cast<unsigned char>(ch) >= 0x20 && session.NameDraft.size() < 36) session.NameDraft += ch;
    return;
  }
  if (session.Mode != EditorMode::Naming) return;
  for (char ch : text) {
    // Unlike the file name box, this one also leaves out double quotes.
    if (ch == '"' || static_cast<unsigned char>(ch) < 0x20) continue;
    if (session.NameDraft.size() < static_cast<size_t>(MaxLevelNameLength)) session.NameDraft += ch;
  }
}

void HandleEditorClick(EditorSession& session, int32_t x, int32_t y) {
  if (session.Mode == EditorMode::ShowingKeys || session.Mode == EditorMode::ShowingMessages) {
    session.Mode = EditorMode::Editing;  // the click only closes the page
    return;
  }
  if (session.Mode != EditorMode::Editing) return;
  // The brushes are tried before the grid, so a click that picks a brush never paints; a negative
  // result means no brush was hit.
  const int32_t brush = BrushAt(x, y);
  if (brush >= 0) {
    session.Model.Brush = brush;
    return;
  }
  int32_t col = 0, row = 0;
  if (!CellAt(x, y, col, row)) return;
  // PaintBrush takes no position, so the cursor has to be on the clicked cell first.
  SetCursor(session.Model, col, row);
  PaintBrush(session.Model);
  // Clicks do not pass through HandleEditorKey, so the verdict has to be cleared here as well.
  session.Verdict.clear();
}

// Moves the cursor along with the pointer but paints nothing, so the verdict stays. Over a brush,
// outside the grid or in another mode the cursor keeps its cell.
void HandleEditorPointer(EditorSession& session, int32_t x, int32_t y) {
  int32_t col = 0, row = 0;
  if (session.Mode == EditorMode::Editing && BrushAt(x, y) < 0 && CellAt(x, y, col, row))
    SetCursor(session.Model, col, row);
}

}  // namespace glimdra::editor
