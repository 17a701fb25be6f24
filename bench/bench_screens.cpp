// The whole-screen work outside maze play: one dissolve of a full picture
// onto the visible surface, and one tick of the main menu. Both run with the
// silent window host, so only the game's own drawing is timed. Run from a
// folder holding DATA/ (the build folder).
#include <benchmark/benchmark.h>

#include "app/form.h"
#include "base/key_array.h"
#include "base/window_host.h"
#include "game/game.h"
#include "game/menu.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "gfx/start_pictures.h"

namespace {

using namespace glimdra;

// The visible surface and back buffer as the window's creation leaves them.
void SetUpSurfaces() {
  SetHost(nullptr);
  GlimdraForm.Screen = TitlePicture();
  GlimdraForm.EFXScreen = BackBufferPicture();
  Game.DrawTarget = &GlimdraForm.Screen;
  Game.EFXScreen = &GlimdraForm.EFXScreen;
}

void BM_Dissolve(benchmark::State& state) {
  SetUpSurfaces();
  BuildDissolveOrder();
  // Two different full pictures in turn, so that every dissolve replaces
  // every block of what is on screen.
  const Surface pictures[2] = {TitlePicture(), BackBufferPicture()};
  size_t next = 0;
  for (auto _ : state) {
    Dissolve(pictures[next], GlimdraForm.Screen);
    next ^= 1;
    benchmark::DoNotOptimize(GlimdraForm.Screen.Pixels.data());
    benchmark::ClobberMemory();
  }
}

void BM_MenuTick(benchmark::State& state) {
  if (!GGraph.Menu_BG7.Loaded) LoadGameGraphics({});  // the current folder's DATA
  if (!GGraph.Menu_BG7.Loaded) state.SkipWithError("no artwork: run from the build folder");
  SetUpSurfaces();
  BuildDissolveOrder();
  ShowMenu();
  // "Crack Level" highlighted: the busiest menu picture, with the level
  // picker under the highlight.
  Game.MenuSel = 2;
  Game.MouseX = -1;
  Game.MouseY = -1;
  for (auto _ : state) {
    MenuTick();
    benchmark::DoNotOptimize(GlimdraForm.Screen.Pixels.data());
    benchmark::ClobberMemory();
  }
  if (Game.GameState != gsMenu) state.SkipWithError("the menu left its state without a key");
  ClearKeys();
}

BENCHMARK(BM_Dissolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuTick)->Unit(benchmark::kMicrosecond);

}  // namespace
