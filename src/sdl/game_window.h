// The game's borderless window: shows the 8-bit picture through the game
// palette at a whole-number scale (or full screen, letter-boxed), answers the
// title strip's hit test, and is the game's window host.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "base/window_host.h"
#include "gfx/surface.h"
#include "sdl/high_res_clock.h"

namespace glimdra::sdl {

class GameWindow final : public WindowHost {
 public:
  GameWindow() = default;
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window centred on the screen at `scale` (0: the largest whole
  // scale that sits comfortably on the desktop; never more than fits), in
  // full screen when asked; false with `error` set when there is no display
  // or no renderer.
  bool Open(std::string& error, int32_t scale = 0, bool fullScreen = false);

  // The window host: show GlimdraForm.Screen now.
  void Repaint() override;
  // For the frame clock: how many pictures have been shown, and how many
  // microseconds the last one took to reach the display.
  uint64_t PicturesShown() const { return picturesShown_; }
  uint64_t LastShowingMicroseconds() const { return lastShowingMicroseconds_; }
  void Terminate() override { quitRequested_ = true; }
  void Minimise() override;

  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Window coordinates (as SDL reports them for this window) to picture
  // pixels, at any scale and in full screen.
  void ToPicture(int32_t windowX, int32_t windowY, int32_t& x, int32_t& y) const;

  // Window coordinates to the desktop's, where a pointer that has not moved
  // stays put whatever the window did around it.
  SDL_Point ToDesktop(int32_t windowX, int32_t windowY) const;
  // Alt+Enter: desktop full screen with the picture centred, and back.
  void ToggleFullScreen();
  bool FullScreen() const { return fullScreen_; }
  // A page shows nothing until its step returns, so it cannot wait between
  // the repaints of one tick (a dissolve, a slide): with `hold` on, a
  // repaint that comes sooner than a display refresh after the last one is
  // held, in order, for ShowHeldPicture.
  void HoldQuickRepaints(bool hold) { holdQuickRepaints_ = hold; }
  bool HoldsPictures() const { return !held_.empty(); }
  // Shows the oldest held picture once a refresh has passed since the last
  // one. Returns the microseconds until the next may be shown (0: none
  // held any more).
  uint64_t ShowHeldPicture();
  // The clock the repaints are paced by, in microseconds (the
  // high-resolution counter unless a test gives its own).
  void UseClock(uint64_t (*now)()) { now_ = now; }
  // Alt+Plus / Alt+Minus: one scale step, within what fits the desktop;
  // nothing in full screen.
  void StepScale(int32_t step);
  int32_t Scale() const { return scale_; }

 private:
  void Present(const Surface& picture);
  void PaceRepaints();
  uint64_t MicrosecondsSinceLastPresent() const;
  SDL_Rect UsableBounds() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool quitRequested_ = false;
  bool fullScreen_ = false;
  int32_t scale_ = 1;
  uint64_t (*now_)() = NowMicroseconds;
  std::optional<uint64_t> lastPresent_;  // when the last picture was shown
  uint64_t picturesShown_ = 0;
  uint64_t lastShowingMicroseconds_ = 0;
  bool holdQuickRepaints_ = false;
  std::deque<Surface> held_;
};

// The one place where the 8-bit picture and the game palette become colours:
// fills `pixels` (ARGB8888 rows of `pitch` bytes) from `picture`.
void ConvertIndexedPicture(const Surface& picture, uint8_t* pixels, int pitch);

}  // namespace glimdra::sdl
