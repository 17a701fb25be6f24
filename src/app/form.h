// The main window's logic, free of any window system: its two surfaces, the
// tick handler with its start gate, and the routing of keys and the mouse.
// The front end (the SDL program, the replay tool) calls these handlers and
// provides the window host.
#pragma once
#include <cstdint>
#include <functional>

#include "gfx/surface.h"
#include "platform/game_path.h"

namespace glimdra {

constexpr const char* WindowCaption = "Glimdra II";
constexpr int32_t TickMilliseconds = 50;

struct GlimdraFormUnit {
  Surface Screen;     // the visible picture
  Surface EFXScreen;  // the back buffer
  bool Running = false;
  bool CloseArmed = false;
  bool MinimiseArmed = false;
  // Timer firings so far, counted before the start gate: the clock by which
  // a recorded run places every input.
  int64_t Firings = 0;
  // Asked before every firing; a firing it refuses does nothing at all. A
  // recorded run is played back from here, and holds the game when it ends.
  std::function<bool()> FiringGate;
};
extern GlimdraFormUnit GlimdraForm;

// Regions of the drawn title strip, in window pixels, bounds included.
enum class StripRegion { None, DragBand, MinimiseButton, CloseButton };
StripRegion StripRegionAt(int32_t x, int32_t y);

enum class HitTestResult { Client = 1, Caption = 2 };
// dx, dy: the point relative to the window's top-left corner.
HitTestResult FormHitTest(int32_t dx, int32_t dy);

// The drawn minimise and close buttons, for every window that shows the
// strip: a press on one arms it (true: the press was the button's), and the
// release, wherever it happens, gives the armed button once and disarms it.
bool StripButtonPress(int32_t x, int32_t y);
StripRegion StripButtonRelease();

// Module initialisation in the program's order: the sound bank, the artwork
// and the settings file (all from `folders`), the dissolve order.
void InitialiseModules(const GameFolders& folders);

void FormCreate();  // seeds the generator from the clock unless told not to
void FormCreateWithSeed(uint32_t seed);
void FormShow();
void FormTimer();  // one firing of the 50 ms timer
void FormKeyDown(int32_t key);
void FormKeyUp(int32_t key);
void ScreenMouseDown(int32_t x, int32_t y);
void ScreenMouseMove(int32_t x, int32_t y);
void ScreenMouseUp(int32_t x, int32_t y);
void AppDeactivate();
void FormDestroy();

}  // namespace glimdra
