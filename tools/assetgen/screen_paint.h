// Painting tools shared by the backgrounds, panels and start pictures: the
// dithered sky, nebulae, planets, painted stars, bevelled metal panels and
// key caps.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/surface.h"

namespace glimdra::art {

// Palette steps used by the panels: a cool steel ramp and its rim.
struct Metal {
  uint8_t Light, Face, Shade, Dark, Rim;
};
constexpr Metal Steel{27, 23, 21, 19, 16};
constexpr Metal BlueSteel{70, 68, 66, 65, 16};
constexpr Metal Gunmetal{24, 20, 19, 18, 16};

// Ordered 4 x 4 dither threshold, 0..15.
int32_t Bayer(int32_t x, int32_t y);
bool IsSky(uint8_t v);

// Deep space in the six star-bearing indices, darkest at the top.
void FillSky(Surface& p, int32_t top, int32_t bottom);
// A soft cloud in the given colours (darkest first), painted only over sky.
void PaintNebula(Surface& p, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint32_t seed,
                 const uint8_t* ramp, int32_t steps);
// A lit sphere, lit from the upper left; with a ring when ringColour != 0.
void PaintPlanet(Surface& p, int32_t cx, int32_t cy, int32_t r, const uint8_t* ramp, int32_t steps,
                 uint8_t ringColour);
// Fixed far stars in greys, over sky only, inside the rectangle.
void PaintFarStars(Surface& p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t count, uint32_t seed);

void Disc(Surface& p, int32_t cx, int32_t cy, int32_t r, uint8_t colour);
// A disc shaded like a glossy button.
void GlossyDisc(Surface& p, int32_t cx, int32_t cy, int32_t r, const uint8_t* ramp, int32_t steps,
                uint8_t rim);
// A sunken window: dark floor, shaded edge top-left, lit edge bottom-right.
void Inset(Surface& p, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t floor);
// A key cap with a label of painted letters or one of the arrow signs
// "<", ">", "^", "v" drawn as arrows.
void KeyCap(Surface& p, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& label, bool lit);
// Small painted letters (the base design at 1:1, 6-pixel advance).
void PaintSmallLabel(Surface& p, int32_t x, int32_t y, const std::string& text, uint8_t colour,
                     uint8_t shadow);
int32_t SmallLabelWidth(const std::string& text);
void Rivet(Surface& p, int32_t x, int32_t y);

}  // namespace glimdra::art
