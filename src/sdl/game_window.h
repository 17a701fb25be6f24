// The game's borderless window: shows the 8-bit picture through the game
// palette, answers the title strip's hit test, and is the game's window host.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "gfx/surface.h"
#include "shell/platform.h"

namespace glimdra::sdl {

class GameWindow final : public WindowHost {
 public:
  GameWindow() = default;
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window centred on the screen; false with `error` set when
  // there is no display or no renderer.
  bool Open(std::string& error);

  // The window host: show GlimdraForm.Screen now.
  void Repaint() override;
  void Terminate() override { quitRequested_ = true; }
  void Minimise() override;

  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Window pixels (as SDL reports them for this window) to picture pixels.
  void ToPicture(int32_t windowX, int32_t windowY, int32_t& x, int32_t& y) const;

 private:
  void Present(const Surface& picture);
  void PaceRepaints();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool quitRequested_ = false;
  Uint64 lastPresent_ = 0;
};

// The one place where the 8-bit picture and the game palette become colours:
// fills `pixels` (ARGB8888 rows of `pitch` bytes) from `picture`.
void ConvertIndexedPicture(const Surface& picture, uint8_t* pixels, int pitch);

}  // namespace glimdra::sdl
