// Routes the window's events: keys through the shortcut filter and the key
// table, mouse positions scaled back to picture pixels, controllers through
// the same key table as the keyboard.
#pragma once
#include <SDL.h>

#include <vector>

#include "controller_keys.h"
#include "window_shortcuts.h"

namespace glimdra::sdl {

class GameWindow;

class EventRouter {
 public:
  explicit EventRouter(GameWindow& window) : window_(window) {}
  ~EventRouter();
  EventRouter(const EventRouter&) = delete;
  EventRouter& operator=(const EventRouter&) = delete;

  void Handle(const SDL_Event& event);

 private:
  void KeyPressed(const SDL_KeyboardEvent& key);
  void KeyReleased(const SDL_KeyboardEvent& key);
  void MousePressed(int32_t windowX, int32_t windowY);
  void MouseReleased(int32_t windowX, int32_t windowY);
  void ControllerAdded(int32_t deviceIndex);
  void ControllerRemoved(SDL_JoystickID id);
  static void Send(const std::vector<KeyChange>& changes);

  GameWindow& window_;
  ShortcutFilter shortcuts_;
  ControllerKeys controllerKeys_;
  std::vector<SDL_GameController*> controllers_;
  // A press in the drag band belongs to the window system, and so does its
  // release; at any scale or in full screen the game sees neither.
  bool dragPress_ = false;
};

}  // namespace glimdra::sdl
