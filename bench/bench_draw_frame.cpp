// DrawFrame of coded sheets against SDL's run-length-encoded colour-key blit
// of the same 8-bit pictures: the run marks must make keyed drawing at least
// as cheap as the blit a library would give us.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "gfx/anim_bitmap.h"
#include "gfx/palette.h"
#include "gfx/sheet_codec.h"

namespace {

using namespace glimdra;

// A floor tile: a diamond top 64 x 32 over a 12-pixel side, transparent
// corners all round, as the maze tiles are drawn.
Surface TilePicture() {
  Surface s(64, 44);
  for (int32_t y = 0; y < 44; ++y) {
    const int32_t top = y < 16 ? 2 * (y + 1) : y < 32 ? 2 * (32 - y) : 0;
    const int32_t side = y < 16 ? 0 : y < 32 ? 32 : 2 * (44 - y);
    const int32_t half = std::max(top, side);
    for (int32_t x = 32 - half; x < 32 + half; ++x) s.Row(y)[x] = static_cast<uint8_t>(32 + (x + y) % 16);
  }
  return s;
}

// A hero-sized sprite: a figure in the middle of a mostly transparent frame,
// with a few single transparent pixels inside it.
Surface HeroPicture() {
  Surface s(156, 120);
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 156; ++x) {
      const int32_t dx = x - 78, dy = y - 64;
      const bool body = dx * dx * 9 + dy * dy * 16 < 40 * 40 * 9;  // an ellipse
      const bool head = (x - 78) * (x - 78) + (y - 18) * (y - 18) < 14 * 14;
      if ((body || head) && (x * 7 + y * 3) % 23 != 0)
        s.Row(y)[x] = static_cast<uint8_t>(64 + (x / 4 + y / 6) % 48);
    }
  return s;
}

struct Subject {
  TAnimBitmap sheet;
  SDL_Surface* sdlSprite = nullptr;
};

SDL_Palette* GamePaletteForSdl() {
  static SDL_Palette* palette = [] {
    SDL_Palette* p = SDL_AllocPalette(256);
    std::vector<SDL_Color> colours;
    for (const Rgb& c : GamePalette) colours.push_back({c.R, c.G, c.B, 255});
    SDL_SetPaletteColors(p, colours.data(), 0, 256);
    return p;
  }();
  return palette;
}

SDL_Surface* IndexedSurface(int32_t w, int32_t h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
  if (!s) std::abort();
  SDL_SetSurfacePalette(s, GamePaletteForSdl());
  return s;
}

Subject MakeSubject(const Surface& picture) {
  Subject subject;
  const std::vector<uint8_t> file =
      EncodeSheetFile(picture, {1, picture.Width, picture.Height, 0, 0}, /*coded=*/true);
  LoadCodedSheetFromMemory(subject.sheet, file.data(), file.size());
  if (!subject.sheet.Loaded) std::abort();
  subject.sdlSprite = IndexedSurface(picture.Width, picture.Height);
  for (int32_t y = 0; y < picture.Height; ++y)
    std::copy(picture.Row(y), picture.Row(y) + picture.Width,
              static_cast<uint8_t*>(subject.sdlSprite->pixels) + y * subject.sdlSprite->pitch);
  SDL_SetColorKey(subject.sdlSprite, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(subject.sdlSprite, 1);
  return subject;
}

const Subject& Tile() {
  static const Subject subject = MakeSubject(TilePicture());
  return subject;
}
const Subject& Hero() {
  static const Subject subject = MakeSubject(HeroPicture());
  return subject;
}

// The same few places per iteration for both, all inside the screen.
constexpr int32_t Places[][2] = {{100, 100}, {301, 57}, {450, 222}, {17, 300}};

void DrawOurs(const Subject& subject, Surface& screen) {
  for (const auto& p : Places) DrawFrame(subject.sheet, 1, screen, p[0], p[1]);
}

void DrawSdl(const Subject& subject, SDL_Surface* screen) {
  for (const auto& p : Places) {
    SDL_Rect to{p[0], p[1], 0, 0};
    SDL_BlitSurface(subject.sdlSprite, nullptr, screen, &to);
  }
}

void BM_DrawFrame(benchmark::State& state, const Subject& (*subject)()) {
  Surface screen(640, 400);
  const Subject& s = subject();
  for (auto _ : state) {
    DrawOurs(s, screen);
    benchmark::DoNotOptimize(screen.Pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 4);
}

void BM_SdlRleBlit(benchmark::State& state, const Subject& (*subject)()) {
  SDL_Surface* screen = IndexedSurface(640, 400);
  const Subject& s = subject();
  DrawSdl(s, screen);  // the first blit encodes the runs
  for (auto _ : state) {
    DrawSdl(s, screen);
    benchmark::DoNotOptimize(screen->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 4);
  SDL_FreeSurface(screen);
}

// Both in one benchmark, interleaved in batches so that both see the same
// machine; the counter "ratio" is our processor time over SDL's, measured on
// this thread alone, so other programs on a busy machine do not tilt it.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RatioOursOverSdl(benchmark::State& state, const Subject& (*subject)()) {
  Surface ours(640, 400);
  SDL_Surface* theirs = IndexedSurface(640, 400);
  const Subject& s = subject();
  DrawSdl(s, theirs);
  double oursTime = 0, sdlTime = 0;
  constexpr int Batch = 64;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    for (int i = 0; i < Batch; ++i) {
      DrawOurs(s, ours);
      benchmark::ClobberMemory();
    }
    const double t1 = ThreadSeconds();
    for (int i = 0; i < Batch; ++i) {
      DrawSdl(s, theirs);
      benchmark::ClobberMemory();
    }
    const double t2 = ThreadSeconds();
    oursTime += t1 - t0;
    sdlTime += t2 - t1;
  }
  state.counters["ratio"] = oursTime / sdlTime;
  SDL_FreeSurface(theirs);
}

BENCHMARK_CAPTURE(BM_DrawFrame, tile_64x44, Tile);
BENCHMARK_CAPTURE(BM_SdlRleBlit, tile_64x44, Tile);
BENCHMARK_CAPTURE(BM_DrawFrame, hero_156x120, Hero);
BENCHMARK_CAPTURE(BM_SdlRleBlit, hero_156x120, Hero);
BENCHMARK_CAPTURE(BM_RatioOursOverSdl, tile_64x44, Tile);
BENCHMARK_CAPTURE(BM_RatioOursOverSdl, hero_156x120, Hero);

}  // namespace

// Weak, so that the benchmark program still links if another file of it
// brings its own main.
__attribute__((weak)) int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
