// Routes the window's events: keys through the shortcut filter and the key
// table, mouse positions scaled back to picture pixels, controllers through
// the same key table as the keyboard. In the level editor the same routing
// serves its test play; while editing, keys, text and the mouse go to the
// editor instead.
#pragma once
#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/recorded_run.h"
#include "sdl/controller_keys.h"
#include "sdl/key_bindings.h"
#include "sdl/window_shortcuts.h"

namespace glimdra {
class EditorScreen;
}

namespace glimdra::sdl {

class GameWindow;

class EventRouter {
 public:
  explicit EventRouter(GameWindow& window) : window_(window) {}
  ~EventRouter();
  EventRouter(const EventRouter&) = delete;
  EventRouter& operator=(const EventRouter&) = delete;

  void Handle(const SDL_Event& event);

  // The player's extra keys.
  void SetKeyBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  // Every input that reaches the game is written here first (nullptr: none).
  void SetRecorder(RunWriter* recorder) { recorder_ = recorder; }
  // While a recorded run plays, the player's keys, mouse and focus do not
  // reach the game; Escape ends the program. Window shortcuts still work.
  void SetPlayback(bool playback) { playback_ = playback; }
  // The level editor the window shows (nullptr: the game).
  void SetEditor(EditorScreen* editor);
  // Told when the player has changed the window's scale ("scale", "2") or
  // full screen ("fullscreen", "true"), to remember it.
  std::function<void(const std::string& key, const std::string& value)> OnWindowOptionChanged;

 private:
  void KeyPressed(const SDL_KeyboardEvent& key);
  void KeyReleased(const SDL_KeyboardEvent& key);
  void MousePressed(int32_t windowX, int32_t windowY);
  void MouseReleased(int32_t windowX, int32_t windowY);
  void PointerMoved(int32_t windowX, int32_t windowY);
  void ControllerAdded(int32_t deviceIndex);
  void ControllerRemoved(SDL_JoystickID id);
  void Send(const std::vector<KeyChange>& changes);
  void ToGame(RunInputKind kind, int32_t a = 0, int32_t b = 0);
  int32_t GameKeyOf(const SDL_Keysym& keysym) const;
  // Carries out a window shortcut (full screen, scale, screenshot), its
  // release included; true when the event was one, so that neither the game
  // nor the editor sees it.
  bool TakeWindowShortcut(const SDL_Event& event);
  void WindowShortcutTaken(WindowShortcut shortcut);
  void Route(const SDL_Event& event);
  bool ToEditor(const SDL_Event& event);
  void FollowEditorTextInput();

  GameWindow& window_;
  ShortcutFilter shortcuts_;
  ControllerKeys controllerKeys_;
  std::vector<SDL_GameController*> controllers_;
  // A press in the drag band belongs to the window system, and so does its
  // release; at any scale or in full screen the game sees neither.
  bool dragPress_ = false;
  // Where on the desktop the pointer was last seen to move.
  bool pointerSeen_ = false;
  SDL_Point pointer_{0, 0};
  KeyBindings bindings_;
  // The code each held key was sent as, so that its release matches its
  // press even when the game has changed screens in between.
  std::map<SDL_Keycode, int32_t> pressedAs_;
  RunWriter* recorder_ = nullptr;
  bool playback_ = false;
  EditorScreen* editor_ = nullptr;
};

}  // namespace glimdra::sdl
