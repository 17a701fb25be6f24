// The level editor in the game's window, without the window system: the
// session, its picture, and the test play of a level through the game
// itself. The window front end passes keys, text and picture pixels while
// editing; during a test play the input goes to the game as in the game.
#pragma once
#include <cstdint>
#include <string>

#include "app/loop_screen.h"
#include "base/window_host.h"
#include "editor/editor_commands.h"
#include "gamedata/level_pack.h"

namespace glimdra {

// It is the game's window host while it runs, so that the window closed in
// any way (the drawn close button during a test play included) asks the
// editor first and unsaved changes are never lost.
class EditorScreen final : public LoopScreen, public WindowHost {
 public:
  // Edits the pack in `path` (absolute), already put in use by
  // UseEditedPack; `window` shows the pictures and ends the program.
  // `programFolder` is where the checker is looked for.
  EditorScreen(WindowHost& window, const std::string& path, std::string programFolder);
  ~EditorScreen() override;

  // The loop: a tick runs the test play; a present redraws the editor when
  // something changed.
  void Tick() override;
  void Present() override;

  // The window host: closing asks the editor.
  void Repaint() override { window_.Repaint(); }
  void Terminate() override;
  void Minimise() override { window_.Minimise(); }

  // False during a test play, when the input belongs to the game.
  bool Editing() const { return !playing_; }
  // Typed text is only wanted while a level or the file is named, so the key that opens
  // the name does not type itself into it.
  bool TakesText() const {
    return !playing_ &&
           (session_.Mode == editor::EditorMode::Naming || session_.Mode == editor::EditorMode::NamingFile);
  }

  // Input while editing: virtual-key codes and picture pixels.
  void Key(int32_t virtualKey, bool ctrl, bool shift);
  void Text(const std::string& text);
  void Pointer(int32_t x, int32_t y);
  // A left press and release; the drawn title strip is the window's.
  void Press(int32_t x, int32_t y);
  void Release();

  const editor::EditorSession& Session() const { return session_; }

 private:
  void Act(editor::EditorRequest request);
  bool StartTestPlay();
  // Back to editing, the status saying how the play ended.
  void EndTestPlay(const std::string& outcome);
  void Draw();

  WindowHost& window_;
  std::string programFolder_;
  editor::EditorSession session_;
  bool playing_ = false;
  // The test play: the level played, and the seconds it had left at the
  // last tick before the end.
  static constexpr int32_t StartingLives = 5;
  int32_t testLevel_ = 0;
  int32_t secondsLeft_ = 0;
  bool pictureStale_ = true;
  // The level the game's grids hold, and whether they still hold it.
  LevelText shownLevel_;
  int32_t shownIndex_ = -1;
  bool shownLevelValid_ = false;
};

}  // namespace glimdra
