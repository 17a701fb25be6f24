#include "sdl/event_router.h"

#include <string>

#include "app/editor_screen.h"
#include "app/form.h"
#include "app/run_player.h"
#include "base/problem_report.h"
#include "game/game.h"
#include "sdl/game_window.h"
#include "sdl/key_map.h"
#include "sdl/screenshot.h"

namespace glimdra::sdl {

EventRouter::~EventRouter() {
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

void EventRouter::SetEditor(EditorScreen* editor) {
  editor_ = editor;
  FollowEditorTextInput();
}

void EventRouter::FollowEditorTextInput() {
  // SDL starts with text input on; it is only wanted while a name is typed.
  const bool wanted = editor_ && editor_->TakesText();
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool EventRouter::ToEditor(const SDL_Event& event) {
  int32_t x = 0, y = 0;
  switch (event.type) {
    case SDL_KEYDOWN: {
      if (TakeWindowShortcut(event)) return true;
      const SDL_Keysym& keysym = event.key.keysym;
      if (const int32_t key = VirtualKeyOf(keysym.sym, keysym.scancode))
        editor_->Key(key, (keysym.mod & KMOD_CTRL) != 0, (keysym.mod & KMOD_SHIFT) != 0);
      return true;
    }
    case SDL_KEYUP:
      // A key held into the editor from a test play is let go of here.
      if (!TakeWindowShortcut(event)) pressedAs_.erase(event.key.keysym.sym);
      return true;
    case SDL_TEXTINPUT: editor_->Text(event.text.text); return true;
    case SDL_MOUSEMOTION:
      window_.ToPicture(event.motion.x, event.motion.y, x, y);
      editor_->Pointer(x, y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      window_.ToPicture(event.button.x, event.button.y, x, y);
      if (event.button.button == SDL_BUTTON_LEFT) editor_->Press(x, y);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) editor_->Release();
      return true;
    default: return false;
  }
}

void EventRouter::ToGame(RunInputKind kind, int32_t a, int32_t b) {
  if (playback_ || (editor_ && editor_->Editing())) return;
  const RunInput input{kind, a, b, GlimdraForm.Firings};
  // Written before the game sees it: a run that ends in a crash still holds
  // the input that caused it.
  if (recorder_) recorder_->Input(input);
  DeliverRunInput(input);
}

void EventRouter::Send(const std::vector<KeyChange>& changes) {
  for (const KeyChange& change : changes)
    ToGame(change.Down ? RunInputKind::KeyDown : RunInputKind::KeyUp, change.Key);
}

int32_t EventRouter::GameKeyOf(const SDL_Keysym& keysym) const {
  // Stand-ins are for steering the hero: the menu, the text screens, the
  // name entry and the pause keep every key's own meaning (Space still
  // chooses and resumes when it stands in for the pause).
  if (Game.GameState == gsPlay && !Game.Paused)
    if (const int32_t key = bindings_.StandInFor(keysym.sym)) return key;
  return VirtualKeyOf(keysym.sym, keysym.scancode);
}

void EventRouter::WindowShortcutTaken(WindowShortcut shortcut) {
  const int32_t scale = window_.Scale();
  const bool fullScreen = window_.FullScreen();
  switch (shortcut) {
    case WindowShortcut::ToggleFullScreen: window_.ToggleFullScreen(); break;
    case WindowShortcut::ScaleUp: window_.StepScale(+1); break;
    case WindowShortcut::ScaleDown: window_.StepScale(-1); break;
    default: return;
  }
  if (!OnWindowOptionChanged) return;
  if (window_.Scale() != scale) OnWindowOptionChanged("scale", std::to_string(window_.Scale()));
  if (window_.FullScreen() != fullScreen)
    OnWindowOptionChanged("fullscreen", window_.FullScreen() ? "true" : "false");
}

bool EventRouter::TakeWindowShortcut(const SDL_Event& event) {
  if (event.type == SDL_KEYUP) return shortcuts_.TakeRelease(event.key.keysym.sym);
  if (event.type != SDL_KEYDOWN) return false;
  const WindowShortcut shortcut = shortcuts_.Press(event.key.keysym.sym, event.key.keysym.mod);
  if (shortcut == WindowShortcut::None) return false;
  if (event.key.repeat) return true;
  switch (shortcut) {
    case WindowShortcut::ToggleFullScreen:
    case WindowShortcut::ScaleUp:
    case WindowShortcut::ScaleDown: WindowShortcutTaken(shortcut); break;
    case WindowShortcut::Screenshot: {
      std::string error;
      if (SaveScreenshot(GlimdraForm.Screen, error).empty())
        ReportProblem("the screenshot is not saved: " + error);
      break;
    }
    case WindowShortcut::None: break;
  }
  return true;
}

void EventRouter::KeyPressed(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  if (playback_) {
    if (sym == SDLK_ESCAPE) window_.RequestQuit();
    return;
  }
  const auto held = pressedAs_.find(sym);
  const int32_t code = held != pressedAs_.end() ? held->second : GameKeyOf(key.keysym);
  pressedAs_[sym] = code;
  ToGame(RunInputKind::KeyDown, code);
}

void EventRouter::KeyReleased(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const auto held = pressedAs_.find(sym);
  const int32_t code = held != pressedAs_.end() ? held->second : GameKeyOf(key.keysym);
  if (held != pressedAs_.end()) pressedAs_.erase(held);
  ToGame(RunInputKind::KeyUp, code);
}

void EventRouter::MousePressed(int32_t windowX, int32_t windowY) {
  int32_t x = 0, y = 0;
  window_.ToPicture(windowX, windowY, x, y);
  // Where the window system moves the window it keeps the press to itself;
  // this catches the cases where it does not (full screen).
  dragPress_ = StripRegionAt(x, y) == StripRegion::DragBand;
  // The drawn close button still closes a window that plays a run.
  if (playback_ && StripRegionAt(x, y) == StripRegion::CloseButton) window_.RequestQuit();
  if (!dragPress_) ToGame(RunInputKind::MouseDown, x, y);
}

void EventRouter::MouseReleased(int32_t windowX, int32_t windowY) {
  if (dragPress_) {
    dragPress_ = false;
    return;
  }
  int32_t x = 0, y = 0;
  window_.ToPicture(windowX, windowY, x, y);
  ToGame(RunInputKind::MouseUp, x, y);
}

void EventRouter::PointerMoved(int32_t windowX, int32_t windowY) {
  // A window that grows, shrinks or goes full screen under a resting pointer
  // reports it at a new place in the window. It has not moved: the menu's
  // highlight stays where the player left it, or Enter would start whatever
  // happens to lie under the pointer now.
  const SDL_Point at = window_.ToDesktop(windowX, windowY);
  if (pointerSeen_ && at.x == pointer_.x && at.y == pointer_.y) return;
  pointerSeen_ = true;
  pointer_ = at;
  int32_t x = 0, y = 0;
  window_.ToPicture(windowX, windowY, x, y);
  ToGame(RunInputKind::MouseMove, x, y);
}

void EventRouter::ControllerAdded(int32_t deviceIndex) {
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
    controllers_.push_back(controller);
}

void EventRouter::ControllerRemoved(SDL_JoystickID id) {
  Send(controllerKeys_.Removed(id));
  for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
      SDL_GameControllerClose(*it);
      controllers_.erase(it);
      break;
    }
  }
}

void EventRouter::Handle(const SDL_Event& event) {
  Route(event);
  // A key may have opened or closed a name, or started a test play.
  if (editor_) FollowEditorTextInput();
}

void EventRouter::Route(const SDL_Event& event) {
  if (editor_ && editor_->Editing() && ToEditor(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      // The editor asks before unsaved changes are lost.
      if (editor_)
        editor_->Terminate();
      else
        window_.RequestQuit();
      break;
    case SDL_KEYDOWN:
      if (!TakeWindowShortcut(event)) KeyPressed(event.key);
      break;
    case SDL_KEYUP:
      if (!TakeWindowShortcut(event)) KeyReleased(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN: MousePressed(event.button.x, event.button.y); break;
    case SDL_MOUSEBUTTONUP: MouseReleased(event.button.x, event.button.y); break;
    case SDL_MOUSEMOTION: PointerMoved(event.motion.x, event.motion.y); break;
    case SDL_CONTROLLERDEVICEADDED: ControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Send(controllerKeys_.Button(event.cbutton.which, event.cbutton.button,
                                  event.type == SDL_CONTROLLERBUTTONDOWN));
      break;
    case SDL_CONTROLLERAXISMOTION:
      Send(controllerKeys_.Axis(event.caxis.which, event.caxis.axis, event.caxis.value));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ToGame(RunInputKind::Deactivate);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        window_.Repaint();
      break;
    default: break;
  }
}

}  // namespace glimdra::sdl
