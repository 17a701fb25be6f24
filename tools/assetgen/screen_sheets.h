// The screen artwork, one drawing function per sheet, and what they share:
// where the game puts its heads-up texts, and the space backdrop.
#pragma once
#include <cstdint>
#include <vector>

#include "artwork.h"

namespace glimdra::art {

// A sheet of equal frames placed at (x, y) on the screen.
SheetArt MakeSheet(const char* fileName, bool coded, const std::vector<Surface>& frames, int32_t x,
                   int32_t y);

// The deep-space picture behind every full screen, with the rim and the
// title strip. `seed` varies the clouds from screen to screen; a ringed
// planet of radius r is painted at (x, y) when r > 0.
struct PlanetPlace {
  int32_t X, Y, R;
};
Surface SpaceBackdrop(uint32_t seed, PlanetPlace planet);

// The heads-up display's windows, where the game writes its texts and bars.
struct Box {
  int32_t X, Y, W, H;
};
constexpr Box ScoreWindow{9, 9, 236, 41};      // score at (15, 15), "homework" too
constexpr Box LevelWindow{53, 288, 37, 25};    // level digit centred on 71 at y 293
constexpr Box SecondsWindow{42, 322, 53, 24};  // seconds centred on 71 at y 327
constexpr Box BarWindow{96, 323, 60, 21};      // time bar x 97..154, y 326..340
constexpr Box HeartsWindow{55, 357, 166, 22};  // hearts 203 - 16i at y 361
// The corner plates keep clear of the maze's outline (its lower edges run
// along y = 218 + x / 2 and y = 538 - x / 2, tile sides below them).
bool InLeftConsole(int32_t x, int32_t y);
bool InRightDock(int32_t x, int32_t y);
bool InScorePlate(int32_t x, int32_t y);

Surface DrawField();
Surface DrawHudFrame();
// The keyboard help panel of the play screen and its place.
constexpr int32_t FieldKeysX = 436, FieldKeysY = 320, FieldKeysW = 180, FieldKeysH = 74;
Surface DrawFieldKeys();
Surface DrawMenuBackground();
Surface DrawTextBackground();
std::vector<Surface> DrawMenuKeys();

}  // namespace glimdra::art
