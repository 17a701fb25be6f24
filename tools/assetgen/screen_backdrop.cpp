/*
 * Holds what the screens share: MakeSheet stacks finished frames into a sheet, SpaceBackdrop
 * paints the common 640 x 400 background, and three tests tell whether a pixel belongs to a panel
 * shape.
 */
#include <algorithm>

#include "screen_paint.h"
#include "screen_sheets.h"
#include "title_strip.h"

namespace glimdra::art {
namespace {

constexpr uint8_t Violet[] = {176, 177, 178, 179, 180};
constexpr uint8_t Teal[] = {144, 145, 146, 147};
constexpr uint8_t DeepBlue[] = {118, 119, 120, 121};
constexpr uint8_t Ochre[] = {240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251};

}  // namespace

// The list must not be empty, and all frames must match the first in size, since that size sets
// the strip and every copy position.
SheetArt MakeSheet(const char* fileName, bool coded, const std::vector<Surface>& frames, int32_t x,
                   int32_t y) {
  SheetArt sheet;
  sheet.FileName = fileName;
  sheet.Coded = coded;
  const int32_t w = frames.front().Width, h = frames.front().Height;
  sheet.Strip = Surface(w, h * static_cast<int32_t>(frames.size()));
  for (size_t f = 0; f < frames.size(); ++f)
    std::copy(frames[f].Pixels.begin(), frames[f].Pixels.end(),
              sheet.Strip.Pixels.begin() + static_cast<std::ptrdiff_t>(f) * w * h);
  sheet.Trailer.Frames = static_cast<int32_t>(frames.size());
  sheet.Trailer.FrameWidth = w;
  sheet.Trailer.FrameHeight = h;
  sheet.Trailer.OffsetX = x;
  sheet.Trailer.OffsetY = y;
  return sheet;
}

// Layers go from back to front, so the border and title strip cover any cloud, star or planet
// reaching under them. A planet radius of 0 leaves the planet out.
Surface SpaceBackdrop(uint32_t seed, PlanetPlace planet) {
  Surface p(640, 400);
  FillSky(p, 0, 400);
  // Each screen gets its own arrangement of the same three clouds.
  const int32_t shift = static_cast<int32_t>(seed % 5) * 37;
  // The shift moves the first two clouds in opposite directions: seed 2 gives 74, so their x
  // values become 396 and 194.
  PaintNebula(p, 470 - shift, 300, 260, 140, seed * 7 + 1, Violet, 5);
  PaintNebula(p, 120 + shift, 120, 200, 110, seed * 7 + 2, Teal, 4);
  PaintNebula(p, 330, 200 + shift / 3, 300, 90, seed * 7 + 3, DeepBlue, 4);
  PaintFarStars(p, 0, 0, 640, 400, 170, seed * 11 + 5);
  if (planet.R > 0) PaintPlanet(p, planet.X, planet.Y, planet.R, Ochre, 12, 27);
  DrawScreenBorder(p);
  DrawTitleStrip(p);
  return p;
}

// The cut leaves the right edge at row 42 and meets the bottom edge at column 237.
bool InScorePlate(int32_t x, int32_t y) {
  // A plate under the score, its lower right corner cut along the maze.
  return x >= 3 && y >= 3 && x <= 250 && y <= 55 && x + y <= 292;
}

// The top is level at row 276 up to column 89, then falls one row for every two columns.
bool InLeftConsole(int32_t x, int32_t y) { return x >= 3 && y <= 396 && y >= 276 && y >= 232 + x / 2; }

// Mirrors the left console's slope, but its level top is lower, at row 306, from column 491
// rightwards.
bool InRightDock(int32_t x, int32_t y) {
  return x <= 636 && y <= 396 && y >= 306 && y >= 232 + (640 - x) / 2;
}

}  // namespace glimdra::art
