/*
 * Paints skies, planets, stars and panel parts straight into a caller's palette picture. Smooth
 * shading comes from one idea: a level from 0 to 1 is turned into a ramp step, with a 4 x 4
 * threshold pattern mixing neighbouring steps. Randomness comes from a hash of coordinates and a
 * seed, so the same arguments give the same picture. The sky has to be filled first, because
 * nebulae and far stars are painted only where sky indices are still found.
 */
#include "screen_paint.h"

#include <algorithm>
#include <cmath>

#include "font_glyphs.h"

namespace glimdra::art {
namespace {

// Unsigned arithmetic wraps by definition, so negative coordinates and overflow still give
// repeatable values.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h =
      static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

double Lattice(int32_t x, int32_t y, uint32_t seed) { return (Hash(x, y, seed) & 0xffff) / 65535.0; }

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Blends the four lattice values around the point. Using floor rather than a plain cast keeps the
// fractions within 0..1 for negative coordinates too, and Smooth flattens the slope at both ends
// so that cell borders leave no creases.
double ValueNoise(double x, double y, uint32_t seed) {
  const int32_t ix = static_cast<int32_t>(std::floor(x)), iy = static_cast<int32_t>(std::floor(y));
  const double fx = Smooth(x - ix), fy = Smooth(y - iy);
  const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double Clouds(double x, double y, uint32_t seed) {
  double sum = 0, amp = 0.5, freq = 1;
  for (int32_t o = 0; o < 3; ++o, amp *= 0.5, freq *= 2)
    sum += amp * ValueNoise(x * freq, y * freq, seed + o);
  return sum / 0.875;
}

// Picks a step of a ramp for a level 0..1 with an ordered dither between
// neighbouring steps.
int32_t DitherStep(double level, int32_t steps, int32_t x, int32_t y) {
  const double scaled = std::clamp(level, 0.0, 1.0) * (steps - 1);
  int32_t step = static_cast<int32_t>(scaled);
  if ((scaled - step) * 16 > Bayer(x, y) + 0.5) ++step;
  return std::min(step, steps - 1);
}

const char* const ArrowUp[7] = {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."};

// One up arrow serves all four directions: flipping the rows turns it down, swapping row and
// column turns it left, and doing both turns it right. Both i (column) and j (row) must be 0..6.
bool ArrowAt(char dir, int32_t i, int32_t j) {
  switch (dir) {
    case '^': return ArrowUp[j][i] == '#';
    case 'v': return ArrowUp[6 - j][i] == '#';
    case '<': return ArrowUp[i][j] == '#';
    default: return ArrowUp[6 - i][j] == '#';
  }
}

}  // namespace

int32_t Bayer(int32_t x, int32_t y) {
  static const int32_t m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The mask also wraps negative coordinates, -1 to 3, so the pattern runs on unbroken.
  return m[y & 3][x & 3];
}

// Must match the six indices FillSky writes, 112 + 0..5; otherwise clouds and stars would skip
// parts of the sky.
bool IsSky(uint8_t v) { return v >= 112 && v <= 117; }

// There is no clipping here, so the rows from top up to bottom must lie inside the picture. In the
// middle column the level runs from 0.15 to nearly 0.9; the side edges lose up to 0.125.
void FillSky(Surface& p, int32_t top, int32_t bottom) {
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = 0; x < p.Width; ++x) {
      // A faint glow towards the lower middle keeps the sky from being flat.
      const double dx = (x - p.Width * 0.5) / p.Width;
      const double level = 0.15 + 0.75 * (y - top) / std::max(1, bottom - top) - 0.5 * dx * dx;
      p.Row(y)[x] = static_cast<uint8_t>(112 + DitherStep(level, 6, x, y));
    }
}

void PaintNebula(Surface& p, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint32_t seed,
                 const uint8_t* ramp, int32_t steps) {
  for (int32_t y = std::max(0, cy - ry); y < std::min(p.Height, cy + ry); ++y)
    for (int32_t x = std::max(0, cx - rx); x < std::min(p.Width, cx + rx); ++x) {
      if (!IsSky(p.Row(y)[x])) continue;
      const double u = double(x - cx) / rx, v = double(y - cy) / ry;
      const double fall = 1 - (u * u + v * v);
      if (fall <= 0) continue;
      // The square root fades the cloud towards the ellipse's rim, and subtracting 0.42 tears
      // holes in it. At the centre a cloud value of 0.5 gives 0.205; with 4 steps that scales to
      // about 2.13, so step 2, or 3 where the threshold is low. Step 0 leaves the sky untouched.
      const double d = Clouds(x / 70.0, y / 52.0, seed) * 1.25 * std::sqrt(fall) - 0.42;
      if (d <= 0) continue;
      const double scaled = d * 2.6 * steps;
      int32_t step = static_cast<int32_t>(scaled);
      if ((scaled - step) * 16 > Bayer(x, y) + 0.5) ++step;
      if (step <= 0) continue;
      p.Row(y)[x] = ramp[std::min(step, steps) - 1];
    }
}

// Order makes the depth: the far half of the ring, then the globe, then the near half across it.
// The radius must be at least 1, because offsets are divided by it.
void PaintPlanet(Surface& p, int32_t cx, int32_t cy, int32_t r, const uint8_t* ramp, int32_t steps,
                 uint8_t ringColour) {
  const double ra = r * 1.9, rb = r * 0.45;
  auto ring = [&](bool front) {
    if (ringColour == 0) return;
    // Even tilted, the ring reaches only about 0.65 r above or below the centre, so the globe's
    // own rows are enough.
    for (int32_t y = cy - r; y <= cy + r; ++y)
      for (int32_t x = static_cast<int32_t>(cx - ra - 2); x <= cx + ra + 2; ++x) {
        // The ring is tilted: rotate by a small slope.
        const double dx = x - cx, dy = (y - cy) - dx * 0.25;
        const double e = (dx * dx) / (ra * ra) + (dy * dy) / (rb * rb);
        if (e < 0.72 || e > 1.0) continue;
        const bool inFront = dy > 0;
        const bool onDisc = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        if (front != inFront || (!front && onDisc)) continue;
        PutPixel(p, x, y, e > 0.86 ? ringColour : static_cast<uint8_t>(ringColour + 1));
      }
  };
  ring(false);
  for (int32_t y = cy - r; y <= cy + r; ++y)
    for (int32_t x = cx - r; x <= cx + r; ++x) {
      const double nx = double(x - cx) / r, ny = double(y - cy) / r;
      const double d2 = nx * nx + ny * ny;
      if (d2 > 1) continue;
      const double nz = std::sqrt(1 - d2);
      // The light direction has length of about 1, so this is the cosine of the angle to the
      // light, cut to 0 on the night side.
      const double light = std::max(0.0, -0.55 * nx - 0.5 * ny + 0.67 * nz);
      // Bands across the globe for a gas-giant look.
      const double band = 0.08 * std::sin((ny * 9.0) + nx * 1.5);
      PutPixel(p, x, y, ramp[DitherStep(light * 1.05 + band, steps, x, y)]);
    }
  ring(true);
}

void PaintFarStars(Surface& p, int32_t x0, int32_t y0, int32_t w, int32_t h, int32_t count, uint32_t seed) {
  for (int32_t i = 0; i < count; ++i) {
    // One hash supplies position and kind. Of the 16 kinds, 11 are single dots, 4 are small
    // crosses and 1 has rays three pixels long. Both w and h must be above zero for the
    // remainders.
    const uint32_t r = Hash(i, 17, seed);
    const int32_t x = x0 + static_cast<int32_t>(r % static_cast<uint32_t>(w));
    const int32_t y = y0 + static_cast<int32_t>((r >> 12) % static_cast<uint32_t>(h));
    // A star landing on a planet, a nebula or an earlier star is dropped, so count is an upper
    // limit.
    if (!IsSky(PeekPixel(p, x, y))) continue;
    const uint32_t kind = (r >> 24) % 16;
    if (kind < 11) {
      PutPixel(p, x, y, static_cast<uint8_t>(18 + kind % 6));
    } else if (kind < 15) {
      PutPixel(p, x, y, 28);
      for (const auto& d : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        if (IsSky(PeekPixel(p, x + d.first, y + d.second))) PutPixel(p, x + d.first, y + d.second, 20);
    } else {
      PutPixel(p, x, y, 31);
      for (int32_t k = 1; k <= 3; ++k)
        for (const auto& d : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
          if (IsSky(PeekPixel(p, x + k * d.first, y + k * d.second)))
            PutPixel(p, x + k * d.first, y + k * d.second,
                     static_cast<uint8_t>(k == 1 ? 26 : (k == 2 ? 22 : 19)));
    }
  }
}

void Disc(Surface& p, int32_t cx, int32_t cy, int32_t r, uint8_t colour) {
  // The extra r / 2 rounds out small discs: with r = 2 the limit is 5, so offset (2, 1) is inside
  // and only the corners of the 5 x 5 square are missing.
  for (int32_t y = cy - r; y <= cy + r; ++y)
    for (int32_t x = cx - r; x <= cx + r; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r / 2) PutPixel(p, x, y, colour);
}

void GlossyDisc(Surface& p, int32_t cx, int32_t cy, int32_t r, const uint8_t* ramp, int32_t steps,
                uint8_t rim) {
  Disc(p, cx, cy, r, rim);
  // The shaded part is one pixel smaller, which leaves the rim visible. It is also a divisor
  // below, so r must be at least 2.
  const int32_t ri = r - 1;
  for (int32_t y = cy - ri; y <= cy + ri; ++y)
    for (int32_t x = cx - ri; x <= cx + ri; ++x) {
      const int32_t d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 > ri * ri + ri / 2) continue;
      // Brightness is 1 at a point up and left of the centre and falls to 0 at 1.5 inner radii
      // from it; the ramp therefore runs darkest first.
      const double hx = x - (cx - ri * 0.35), hy = y - (cy - ri * 0.4);
      const double level = 1 - std::sqrt(hx * hx + hy * hy) / (ri * 1.5);
      PutPixel(p, x, y, ramp[DitherStep(level, steps, x, y)]);
    }
}

void Inset(Surface& p, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t floor) {
  FillBlock(p, x, y, w, h, floor);
  FillBlock(p, x, y, w, 1, 16);
  FillBlock(p, x, y, 1, h, 16);
  FillBlock(p, x, y + h - 1, w, 1, 25);
  // Starting one row down keeps the top right corner dark, while the bottom left corner has
  // already been overwritten by the lit edge.
  FillBlock(p, x + w - 1, y + 1, 1, h - 1, 25);
}

void KeyCap(Surface& p, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& label, bool lit) {
  const uint8_t face = lit ? 28 : 21, top = lit ? 30 : 23, side = lit ? 24 : 19, ink = lit ? 16 : 18;
  // The two overlapping blocks leave the four corner pixels unpainted, which rounds the cap. The
  // face ends three rows above the end of the side colour, so the key seems to stand up.
  FillBlock(p, x + 1, y, w - 2, h, 16);
  FillBlock(p, x, y + 1, w, h - 2, 16);
  FillBlock(p, x + 1, y + 1, w - 2, h - 2, side);
  FillBlock(p, x + 2, y + 1, w - 4, h - 5, face);
  FillBlock(p, x + 2, y + 1, w - 4, 1, top);
  FillBlock(p, x + 1, y + 2, 1, h - 6, top);
  const int32_t areaH = h - 5;
  // Only a single lower-case "v" is an arrow; "V" is painted as a letter.
  if (label.size() == 1 && std::string("<>^v").find(label[0]) != std::string::npos) {
    const int32_t ax = x + (w - 7) / 2, ay = y + 1 + (areaH - 7) / 2;
    for (int32_t j = 0; j < 7; ++j)
      for (int32_t i = 0; i < 7; ++i)
        if (ArrowAt(label[0], i, j)) PutPixel(p, ax + i, ay + j, ink);
  } else {
    PaintSmallLabel(p, x + (w - SmallLabelWidth(label)) / 2 + 1, y + 1 + (areaH - 7) / 2, label, ink, 0);
  }
}

// Five pixels per letter and one between letters, without a gap after the last: three letters take
// 17. An empty text gives -1.
int32_t SmallLabelWidth(const std::string& text) { return static_cast<int32_t>(text.size()) * 6 - 1; }

void PaintSmallLabel(Surface& p, int32_t x, int32_t y, const std::string& text, uint8_t colour,
                     uint8_t shadow) {
  for (size_t k = 0; k < text.size(); ++k) {
    const Mask m = BaseGlyph(GlyphIndexOf(static_cast<unsigned char>(text[k])));
    const int32_t gx = x + static_cast<int32_t>(k) * 6;
    for (int32_t j = 0; j < m.Height; ++j)
      for (int32_t i = 0; i < m.Width; ++i)
        if (m.At(i, j)) {
          // The shadow falls on a pixel the loops reach later, so the letter's own strokes paint
          // over it. A shadow of 0 means none.
          if (shadow != 0) PutPixel(p, gx + i + 1, y + j + 1, shadow);
          PutPixel(p, gx + i, y + j, colour);
        }
  }
}

void Rivet(Surface& p, int32_t x, int32_t y) {
  PutPixel(p, x, y, 29);
  PutPixel(p, x + 1, y, 24);
  PutPixel(p, x, y + 1, 24);
  PutPixel(p, x + 1, y + 1, 17);
}

}  // namespace glimdra::art
