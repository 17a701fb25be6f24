/*
 * Turns window events into game calls, with Running deciding where they go. While it is false, a
 * key press or click opens the menu and timer firings are only counted; once it is true, they
 * reach KeyDown, MouseClick and GameTick. Presses on the drawn strip buttons are taken out first
 * and act on release. InitialiseModules comes first, then one of the two create calls, then
 * FormShow.
 */
#include "app/form.h"

#include "base/key_array.h"
#include "base/random.h"
#include "base/window_host.h"
#include "game/game.h"
#include "game/menu.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "gfx/start_pictures.h"
#include "sound/sound.h"

namespace glimdra {

GlimdraFormUnit GlimdraForm;

namespace {

constexpr int32_t StripBottom = 27;

bool IsArrowKey(int32_t key) { return key >= vk::Left && key <= vk::Down; }

// The first key press or click: the game leaves its title picture.
void StartTransition() {
  // The key or click that leads here is used up: neither caller passes it on to KeyDown or
  // MouseClick.
  GlimdraForm.Running = true;
  Game.GameState = gsMenu;
  PlaySoundLoop(MenuMusic);
  ShowMenu();
  ClearKeys();
}

void CreateForm() {
  GlimdraForm.Screen = TitlePicture();
  GlimdraForm.EFXScreen = BackBufferPicture();
  ClearKeys();
  // Game holds pointers to the form's own surfaces, set before InitGame runs, so both must outlive
  // their use.
  Game.DrawTarget = &GlimdraForm.Screen;
  Game.EFXScreen = &GlimdraForm.EFXScreen;
  InitGame();
  GlimdraForm.CloseArmed = false;
  GlimdraForm.MinimiseArmed = false;
}

}  // namespace

StripRegion StripRegionAt(int32_t x, int32_t y) {
  if (y < 0 || y > StripBottom) return StripRegion::None;
  if (x >= 425 && x <= 580) return StripRegion::DragBand;
  if (x >= 582 && x <= 610) return StripRegion::MinimiseButton;
  if (x >= 611 && x <= 639) return StripRegion::CloseButton;
  return StripRegion::None;  // column 581 and the rest of the window
}

HitTestResult FormHitTest(int32_t dx, int32_t dy) {
  return StripRegionAt(dx, dy) == StripRegion::DragBand ? HitTestResult::Caption : HitTestResult::Client;
}

bool StripButtonPress(int32_t x, int32_t y) {
  switch (StripRegionAt(x, y)) {
    case StripRegion::CloseButton: GlimdraForm.CloseArmed = true; return true;
    case StripRegion::MinimiseButton: GlimdraForm.MinimiseArmed = true; return true;
    default: return false;
  }
}

StripRegion StripButtonRelease() {
  // Both flags are set when a second press lands before any release; minimise then wins and the
  // close is dropped with it.
  const StripRegion armed = GlimdraForm.MinimiseArmed ? StripRegion::MinimiseButton
                            : GlimdraForm.CloseArmed  ? StripRegion::CloseButton
                                                      : StripRegion::None;
  GlimdraForm.MinimiseArmed = false;
  GlimdraForm.CloseArmed = false;
  return armed;
}

void InitialiseModules(const GameFolders& folders) {
  InitSoundUnit(folders);
  LoadGameGraphics(folders);
  ReadSettings(folders);
  BuildDissolveOrder();
}

void FormCreate() {
  Randomize();
  CreateForm();
}

void FormCreateWithSeed(uint32_t seed) {
  RandSeed = seed;
  CreateForm();
}

void FormShow() { GlimdraForm.Running = false; }

void FormTimer() {
  if (GlimdraForm.FiringGate && !GlimdraForm.FiringGate()) return;
  ++GlimdraForm.Firings;
  if (!GlimdraForm.Running) return;
  // Lowered for the length of the tick, so a firing that arrives inside GameTick is counted but
  // starts no second tick.
  GlimdraForm.Running = false;
  GameTick();
  GlimdraForm.Running = true;
}

void FormKeyDown(int32_t key) {
  if (GlimdraForm.Running)
    KeyDown(key);
  else
    StartTransition();
}

void FormKeyUp(int32_t key) {
  if (IsArrowKey(key)) KeyUp(key);
}

void ScreenMouseDown(int32_t x, int32_t y) {
  // Tested before Running, so a press at (620, 10) over the title picture arms close without
  // starting the game.
  if (StripButtonPress(x, y)) return;
  if (!GlimdraForm.Running)
    StartTransition();
  else
    MouseClick();
}

void ScreenMouseMove(int32_t x, int32_t y) {
  Game.MouseX = x;
  Game.MouseY = y;
}

void ScreenMouseUp(int32_t, int32_t) {
  switch (StripButtonRelease()) {
    case StripRegion::MinimiseButton: Host().Minimise(); break;
    case StripRegion::CloseButton: Host().Terminate(); break;
    default: MouseRelease(); break;
  }
}

void AppDeactivate() { PauseGame(); }

void FormDestroy() { ReleaseGameAssets(); }

}  // namespace glimdra
