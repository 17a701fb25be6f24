/*
 * Turns the game's 8-bit pictures into window output and keeps the window's scale, full-screen
 * state and repaint pacing. Open comes first, since it creates the window, renderer and streaming
 * texture used for drawing. Repaint hands the form's screen to Present, which either shows it at
 * once or queues it in held_ for ShowHeldPicture; both measure time from lastPresent_. Pointer
 * positions go the other way, from window coordinates back to picture pixels.
 */
#include "sdl/game_window.h"

#include <algorithm>
#include <array>

#include "app/form.h"
#include "gfx/palette.h"
#include "gfx/start_pictures.h"
#include "sdl/high_res_clock.h"
#include "sdl/scaling.h"

namespace glimdra::sdl {

namespace {

// Repaints are shown at most this often when the display does not wait for
// its refresh itself, so that dissolves and slides stay visible to the eye.
constexpr Uint64 MinimumRepaintMicroseconds = 16667;

// Built once, on the first call, so later pictures cost one lookup per pixel. Alpha is 255
// throughout: R 1, G 2, B 3 becomes 0xff010203.
const std::array<uint32_t, 256>& ArgbPalette() {
  static const std::array<uint32_t, 256> colours = [] {
    std::array<uint32_t, 256> out{};
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = 0xff000000u | (uint32_t{GamePalette[i].R} << 16) | (uint32_t{GamePalette[i].G} << 8) |
               uint32_t{GamePalette[i].B};
    return out;
  }();
  return colours;
}

SDL_HitTestResult SDLCALL HitTest(SDL_Window*, const SDL_Point* point, void* data) {
  const auto* window = static_cast<const GameWindow*>(data);
  int32_t x = 0, y = 0;
  // SDL passes a point in window coordinates, but the form's areas are in picture pixels;
  // converting first makes the drag strip follow the picture at any scale.
  window->ToPicture(point->x, point->y, x, y);
  return FormHitTest(x, y) == HitTestResult::Caption ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

void SetIcon(SDL_Window* window) {
  const Surface icon = WindowIcon();
  if (icon.Empty()) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.Width, icon.Height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  ConvertIndexedPicture(icon, static_cast<uint8_t*>(surface->pixels), surface->pitch);
  for (int32_t y = 0; y < icon.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int32_t x = 0; x < icon.Width; ++x)
      if (icon.Row(y)[x] == 0) row[x] = 0;  // index 0 is the icon's transparent background
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

// The caller provides picture.Height rows of at least four bytes per pixel. Rows are stepped by
// pitch because a locked texture may pad them.
void ConvertIndexedPicture(const Surface& picture, uint8_t* pixels, int pitch) {
  const std::array<uint32_t, 256>& colours = ArgbPalette();
  for (int32_t y = 0; y < picture.Height; ++y) {
    const uint8_t* from = picture.Row(y);
    auto* to = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
    for (int32_t x = 0; x < picture.Width; ++x) to[x] = colours[from[x]];
  }
}

// Pointers not reached by a failed Open are still null. Release runs in reverse order of creation,
// as each object depends on the next.
GameWindow::~GameWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::Open(std::string& error, int32_t scale, bool fullScreen) {
  const SDL_Rect desktop = UsableBounds();
  // A requested scale is cut to what the desktop fits: 5 where 3 is the largest opens at 3. Zero
  // or less leaves the choice to OpeningScale.
  scale_ =
      scale > 0 ? std::min(scale, LargestScale(desktop.w, desktop.h)) : OpeningScale(desktop.w, desktop.h);
  window_ = SDL_CreateWindow(WindowCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             ScreenWidth * scale_, ScreenHeight * scale_,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // Without a renderer that waits for the refresh any other will do, as PaceRepaints then spaces
  // the pictures itself.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                               ScreenHeight);
  if (!texture_) {
    error = SDL_GetError();
    return false;
  }
  // Whole-number scales of pixel art stay crisp only without filtering.
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SetIcon(window_);
  SDL_SetWindowHitTest(window_, HitTest, this);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  if (fullScreen) ToggleFullScreen();
  return true;
}

SDL_Rect GameWindow::UsableBounds() const {
  // Open asks before the window exists and gets display 0; a failed lookup, a negative index in
  // SDL, also becomes 0.
  const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
  SDL_Rect bounds{0, 0, ScreenWidth, ScreenHeight};
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) SDL_GetDisplayBounds(display, &bounds);
  return bounds;
}

void GameWindow::ToPicture(int32_t windowX, int32_t windowY, int32_t& x, int32_t& y) const {
  int width = ScreenWidth, height = ScreenHeight;
  int outputWidth = ScreenWidth, outputHeight = ScreenHeight;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PicturePoint point = WindowToPicture(windowX, windowY, width, height, outputWidth, outputHeight);
  x = point.X;
  y = point.Y;
}

SDL_Point GameWindow::ToDesktop(int32_t windowX, int32_t windowY) const {
  int x = 0, y = 0;
  if (window_) SDL_GetWindowPosition(window_, &x, &y);
  return {x + windowX, y + windowY};
}

void GameWindow::ToggleFullScreen() {
  if (!window_) return;
  const bool wanted = !fullScreen_;
  if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullScreen_ = wanted;
  // scale_ does not change during full screen, so the window comes back at the scale it had
  // before.
  if (!fullScreen_) SDL_SetWindowSize(window_, ScreenWidth * scale_, ScreenHeight * scale_);
  Repaint();
}

void GameWindow::StepScale(int32_t step) {
  if (!window_ || fullScreen_) return;
  const SDL_Rect desktop = UsableBounds();
  const int32_t scale = std::clamp(scale_ + step, 1, LargestScale(desktop.w, desktop.h));
  if (scale == scale_) return;
  // The window grows and shrinks about its centre, kept on the desktop.
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  const int newWidth = ScreenWidth * scale, newHeight = ScreenHeight * scale;
  // At width 640, going from scale 1 to 2 at x 500 gives 500 + (640 - 1280) / 2 = 180 before
  // clamping. The inner max keeps the upper limit from falling below the lower one, which
  // std::clamp requires, when the new window outgrows the desktop.
  const int newX = std::clamp(x + (width - newWidth) / 2, desktop.x,
                              std::max(desktop.x, desktop.x + desktop.w - newWidth));
  const int newY = std::clamp(y + (height - newHeight) / 2, desktop.y,
                              std::max(desktop.y, desktop.y + desktop.h - newHeight));
  scale_ = scale;
  SDL_SetWindowSize(window_, newWidth, newHeight);
  SDL_SetWindowPosition(window_, newX, newY);
  Repaint();
}

void GameWindow::Repaint() { Present(GlimdraForm.Screen); }

void GameWindow::Minimise() {
  if (window_) SDL_MinimizeWindow(window_);
}

void GameWindow::Present(const Surface& picture) {
  if (!renderer_ || picture.Empty()) return;
  // Once one picture waits, later ones queue behind it even if the refresh time has passed;
  // otherwise a newer picture would be shown before an older one.
  if (holdQuickRepaints_ && (!held_.empty() || MicrosecondsSinceLastPresent() < MinimumRepaintMicroseconds)) {
    held_.push_back(picture);
    return;
  }
  const Uint64 started = SDL_GetPerformanceCounter();
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  ConvertIndexedPicture(picture, static_cast<uint8_t*>(pixels), pitch);
  SDL_UnlockTexture(texture_);
  // Sizes come from the renderer's output, which on a high-DPI screen has
  // more pixels than the window has points.
  int outputWidth = ScreenWidth, outputHeight = ScreenHeight;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureLayout layout = LayoutPicture(outputWidth, outputHeight);
  const SDL_Rect target{layout.X, layout.Y, ScreenWidth * layout.Scale, ScreenHeight * layout.Scale};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  // The pacing delay falls inside the measured time. Held pictures and failed locks return earlier
  // and leave picturesShown_ unchanged.
  PaceRepaints();
  lastShowingMicroseconds_ = CounterMicroseconds(SDL_GetPerformanceCounter() - started);
  ++picturesShown_;
}

uint64_t GameWindow::MicrosecondsSinceLastPresent() const {
  // With nothing shown yet the elapsed time counts as endless, so the first picture is neither
  // held nor delayed.
  if (!lastPresent_) return ~uint64_t{0};
  return now_() - *lastPresent_;
}

void GameWindow::PaceRepaints() {
  const uint64_t elapsedMicroseconds = MicrosecondsSinceLastPresent();
  // Rounded up to whole milliseconds so the gap is not cut short: after 10000 microseconds, 6667
  // remain and the delay is 7 ms.
  if (elapsedMicroseconds < MinimumRepaintMicroseconds)
    SDL_Delay(static_cast<Uint32>((MinimumRepaintMicroseconds - elapsedMicroseconds + 999) / 1000));
  lastPresent_ = now_();
}

uint64_t GameWindow::ShowHeldPicture() {
  if (held_.empty()) return 0;
  const uint64_t elapsed = MicrosecondsSinceLastPresent();
  if (elapsed < MinimumRepaintMicroseconds) return MinimumRepaintMicroseconds - elapsed;
  const Surface picture = std::move(held_.front());
  held_.pop_front();
  const bool holding = holdQuickRepaints_;
  // Holding is switched off for this one call; with more pictures waiting, Present would otherwise
  // put this one back at the end of the queue.
  holdQuickRepaints_ = false;
  Present(picture);
  holdQuickRepaints_ = holding;
  return held_.empty() ? 0 : MinimumRepaintMicroseconds;
}

}  // namespace glimdra::sdl
