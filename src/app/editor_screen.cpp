// While editing, the picture is redrawn after the input that changed it;
// during a test play the game's own tick runs as in the game, and the editor
// comes back when play ends (finished, lost, or E).
#include "app/editor_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/key_array.h"
#include "editor/editor_view.h"
#include "editor/level_checker.h"
#include "game/game.h"
#include "game/menu.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "sound/sound.h"

namespace glimdra {

EditorScreen::EditorScreen(WindowHost& window, const std::string& path, std::string programFolder)
    : window_(window), programFolder_(std::move(programFolder)) {
  editor::OpenPack(session_.Model, path);
  // Test plays are trials, not games of the pack: the pack's Best Players
  // table is neither made nor changed by them.
  SetSettingsFileWritable(false);
}

EditorScreen::~EditorScreen() { SetSettingsFileWritable(true); }

void EditorScreen::Tick() {
  if (!playing_) return;
  FormTimer();
  // The first sign of an end decides it: a finished level has moved the game
  // on to the next one (or to the menu after the pack's last), a fall has
  // cost a life, and anything else that leaves play is the player's E.
  if (Levels.LevelNo != testLevel_) {
    EndTestPlay("Won with score " + std::to_string(Game.Score) + ", " + std::to_string(secondsLeft_) +
                (secondsLeft_ == 1 ? " second left" : " seconds left"));
  } else if (Game.Lives < StartingLives) {
    EndTestPlay(secondsLeft_ == 0 ? "Time out" : "Lost a life");
  } else if (Game.GameState != gsPlay && Game.GameState != gsLevelSlide) {
    EndTestPlay("Left with E");
  } else {
    secondsLeft_ = std::max(0, Levels.TimeLimit - Levels.LevelTicks / 20);
  }
}

void EditorScreen::Present() {
  if (playing_ || !pictureStale_) return;
  Draw();
  window_.Repaint();
}

void EditorScreen::Draw() {
  const int32_t index = session_.Model.Current;
  const LevelText& level = editor::CurrentLevel(session_.Model);
  if (!shownLevelValid_ || index != shownIndex_ || !(level == shownLevel_)) {
    editor::PrepareEditorLevel(session_.Model);
    shownLevel_ = level;
    shownIndex_ = index;
    shownLevelValid_ = true;
  }
  editor::DrawEditor(session_, GlimdraForm.Screen);
  pictureStale_ = false;
}

void EditorScreen::Terminate() {
  if (editor::HandleEditorClose(session_) == editor::EditorRequest::Leave) {
    window_.Terminate();
  } else if (playing_) {
    EndTestPlay("Left the test play");
  }
  pictureStale_ = true;
}

void EditorScreen::Key(int32_t virtualKey, bool ctrl, bool shift) {
  Act(editor::HandleEditorKey(session_, virtualKey, ctrl, shift));
  pictureStale_ = true;
}

void EditorScreen::Text(const std::string& text) {
  editor::HandleEditorText(session_, text);
  pictureStale_ = true;
}

void EditorScreen::Pointer(int32_t x, int32_t y) {
  editor::HandleEditorPointer(session_, x, y);
  pictureStale_ = true;
}

void EditorScreen::Press(int32_t x, int32_t y) {
  // A press in the drag band reaches here only in full screen.
  if (StripButtonPress(x, y) || StripRegionAt(x, y) == StripRegion::DragBand) return;
  editor::HandleEditorClick(session_, x, y);
  pictureStale_ = true;
}

void EditorScreen::Release() {
  switch (StripButtonRelease()) {
    case StripRegion::MinimiseButton: window_.Minimise(); break;
    case StripRegion::CloseButton: Terminate(); break;
    default: break;
  }
}

void EditorScreen::Act(editor::EditorRequest request) {
  switch (request) {
    case editor::EditorRequest::Leave: window_.Terminate(); break;
    case editor::EditorRequest::TestPlay: playing_ = StartTestPlay(); break;
    case editor::EditorRequest::Check:
      // The checker takes a while: the player sees that it runs.
      session_.Verdict = "Checking...";
      Draw();
      window_.Repaint();
      session_.Verdict = editor::CheckLevelWithProgram(editor::CurrentLevel(session_.Model), programFolder_);
      break;
    default: break;
  }
}

bool EditorScreen::StartTestPlay() {
  const std::array<int32_t, 12> none{};
  for (const PackMessage& m :
       CheckLevelText(editor::CurrentLevel(session_.Model), session_.Model.Current + 1, none)) {
    if (m.Error) {
      session_.Model.Status = m.Text;
      return false;
    }
  }
  // The whole pack, begun on this level: friends, items and the score box
  // as a pack game started there shows them.
  UseLevelPack(session_.Model.Levels, LevelSet.SettingsFile, LevelSet.EarlierSettingsFile);
  Game.DrawTarget = &GlimdraForm.Screen;
  ClearKeys();
  GlimdraForm.Running = true;
  testLevel_ = session_.Model.Current + 1;
  StartGameOnLevel(testLevel_);
  secondsLeft_ = Levels.TimeLimit;
  return true;
}

void EditorScreen::EndTestPlay(const std::string& outcome) {
  session_.Model.Status = outcome;
  StopSound();
  ClearKeys();
  Game.GameState = gsStart;
  Game.Paused = false;
  playing_ = false;
  // The game has played on the grids and moved the hero.
  shownLevelValid_ = false;
  pictureStale_ = true;
}

}  // namespace glimdra
