// One play tick on a busy maze with the real artwork, against the same
// picture (background, tiles, items, hero) drawn with SDL's RLE colour-key
// blits of 8-bit surfaces made from the same sheet pixels; and one whole
// level slide. Run from a folder holding DATA/ (the build folder).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "base/random.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "gfx/game_graphics.h"

namespace {

using namespace glimdra;

Surface& BenchScreen() {
  static Surface screen(640, 400);
  return screen;
}

Surface& BenchBackBuffer() {
  static Surface back(640, 400);
  return back;
}

// Level 8 has every kind of item and many tiles; the hero stands still so
// that every tick draws the same picture.
void SetUpBusyLevel() {
  static bool loaded = false;
  if (!loaded) {
    LoadGameGraphics({});  // the current folder's DATA
    loaded = true;
  }
  Game.DrawTarget = &BenchScreen();
  Game.EFXScreen = &BenchBackBuffer();
  for (int32_t i = 1; i <= StarCount; ++i)
    Playfield.Stars[static_cast<size_t>(i)] = {23, Random(640), Random(400), 2 + Random(15)};
  Levels.LevelNo = 8;
  Levels.Saved = 0;
  Game.PracticeMode = false;
  StartLevel();
  Hero.Action = acIdle;
  Hero.ActionStep = 0;
  Game.GameState = gsPlay;
}

void BM_PlayTick(benchmark::State& state) {
  SetUpBusyLevel();
  if (!GGraph.brk09.Loaded) state.SkipWithError("no artwork: run from the build folder");
  for (auto _ : state) {
    Levels.AnimTicks = (Levels.AnimTicks + 1) & 0xFFFF;
    Levels.LevelTicks = 1;  // never let the clock run out
    DrawPlayfield();
    PlayTick();
    DrawHud();
    benchmark::DoNotOptimize(BenchScreen().Pixels.data());
    benchmark::ClobberMemory();
  }
}

// An 8-bit SDL copy of a sheet's strip, run marks resolved to the key 0.
SDL_Surface* SdlSheet(const TAnimBitmap& sheet, bool keyed) {
  const Surface& pic = *sheet.Picture;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pic.Width, pic.Height, 8, SDL_PIXELFORMAT_INDEX8);
  for (int32_t y = 0; y < pic.Height; ++y) {
    const uint8_t* from = pic.Row(y);
    uint8_t* to = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int32_t x = 0; x < pic.Width; ++x) {
      if (sheet.RunSkip && from[x] == 255 && x + 2 < pic.Width) {
        const int32_t n = from[x + 1] | (from[x + 2] << 8);
        for (int32_t k = x; k <= x + n && k < pic.Width; ++k) to[k] = 0;
        x += n;
        continue;
      }
      to[x] = from[x];
    }
  }
  if (keyed) SDL_SetColorKey(s, SDL_TRUE, 0);
  if (keyed) SDL_SetSurfaceRLE(s, 1);
  return s;
}

struct SdlSheets {
  std::map<const TAnimBitmap*, SDL_Surface*> bySheet;
  SDL_Surface* Of(const TAnimBitmap& sheet) {
    auto it = bySheet.find(&sheet);
    if (it != bySheet.end()) return it->second;
    SDL_Surface* s = SdlSheet(sheet, &sheet != &GGraph.Field9);
    bySheet[&sheet] = s;
    return s;
  }
};

void Blit(SdlSheets& sheets, const TAnimBitmap& sheet, int32_t n, SDL_Surface* screen, int32_t x, int32_t y) {
  if (!sheet.Loaded || n < 1 || n > sheet.Frames) return;
  SDL_Rect from{0, (n - 1) * sheet.FrameHeight, sheet.FrameWidth, sheet.FrameHeight};
  SDL_Rect to{x, y, 0, 0};
  SDL_BlitSurface(sheets.Of(sheet), &from, screen, &to);
}

// The same pictures as DrawPlayfield and the hero of PlayTick, by SDL.
void DrawWithSdl(SdlSheets& sheets, SDL_Surface* screen) {
  const GGraphUnit& g = GGraph;
  Blit(sheets, g.Field9, 1, screen, g.Field9.OffsetX, g.Field9.OffsetY);
  const int32_t hx = g.Heart.OffsetX, hy = g.Heart.OffsetY;
  for (int32_t c = MazeSize; c >= 1; --c) {
    for (int32_t r = 1; r <= MazeSize; ++r) {
      const int32_t kind = Levels.Floor(c, r);
      const int32_t item = Levels.Items(c, r);
      const int32_t frame = item == itFriend ? 22 : Playfield.TileFrames[static_cast<size_t>(kind)];
      Blit(sheets, g.brk09, frame, screen, 32 * (c + r) - 64, 16 * (r - c) + 202);
      const int32_t b = 32 * (c + r), v = 16 * (r - c), k = 10 * c + r + Levels.AnimTicks;
      switch (item) {
        case itFriend:
          Blit(sheets, g.sh, 2, screen, hx + b - 410, hy + v - 17);
          Blit(sheets, g.CBXXX, 1, screen, hx + b - 371, hy + v - 35);
          break;
        case itHeart: Blit(sheets, g.Heart, k % 6 + 1, screen, hx + b - 352, hy + v + 16); break;
        case itKey: Blit(sheets, g.Key, k % 10 + 1, screen, hx + b - 361, hy + v + 19); break;
        case itClock:
          Blit(sheets, g.Clsm, k % 12 + 1, screen, g.Clsm.OffsetX + b - 352, g.Clsm.OffsetY + v + 15);
          break;
        case itTreasure1: Blit(sheets, g.Treas10, k % 16 + 1, screen, hx + b - 353, hy + v + 18); break;
        case itTreasure2: Blit(sheets, g.Treas11r, k % 16 + 1, screen, hx + b - 353, hy + v + 13); break;
        default: break;
      }
    }
  }
  PlayerToScreen();
  const int32_t x = Playfield.PlayerX, y = Playfield.PlayerY;
  Blit(sheets, g.sh, 1, screen, g.sh.OffsetX + x - 1, g.sh.OffsetY + y);
  Blit(sheets, g.cbw, 1, screen, g.cbw.OffsetX + x - 1, g.cbw.OffsetY + y);
}

void BM_PlayTickSdlBlit(benchmark::State& state) {
  SetUpBusyLevel();
  if (!GGraph.brk09.Loaded) state.SkipWithError("no artwork: run from the build folder");
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 400, 8, SDL_PIXELFORMAT_INDEX8);
  SdlSheets sheets;
  DrawWithSdl(sheets, screen);  // the first blits encode the runs
  for (auto _ : state) {
    Levels.AnimTicks = (Levels.AnimTicks + 1) & 0xFFFF;
    DrawWithSdl(sheets, screen);
    benchmark::DoNotOptimize(screen->pixels);
    benchmark::ClobberMemory();
  }
  for (auto& entry : sheets.bySheet) SDL_FreeSurface(entry.second);
  SDL_FreeSurface(screen);
}

void BM_LevelSlide(benchmark::State& state) {
  SetUpBusyLevel();
  for (auto _ : state) {
    BeginLevelSlide();
    RunLevelSlide();
    benchmark::DoNotOptimize(BenchScreen().Pixels.data());
  }
  Game.GameState = gsPlay;
}

BENCHMARK(BM_PlayTick);
BENCHMARK(BM_PlayTickSdlBlit);
BENCHMARK(BM_LevelSlide)->Unit(benchmark::kMillisecond);

}  // namespace
