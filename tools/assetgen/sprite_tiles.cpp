// The floor tiles (brk09): a 64 x 32 diamond on top, side faces below, lit
// from the upper left so the left face is lighter than the right one.
#include <cmath>
#include <functional>
#include <vector>

#include "sprite_kit.h"
#include "sprite_layout.h"
#include "sprite_sheets.h"

namespace glimdra::art {
namespace {

namespace L = layout;
using kit::Point;

// Palette indices for one slab. The tiles fill this by position in brace lists, so reordering the
// fields recolours every tile. Top is the plain upper face, EdgeLight its two back edges,
// LeftLight the lip along the left front edge, and RightDark the right face's foot and the front
// corner.
struct SlabColours {
  uint8_t Top, EdgeLight, Left, LeftLight, Right, RightDark;
};

// Position on the top face in the maze's own axes: a runs along a row (down
// to the right on screen), b along a column (down to the left), both
// -0.5..0.5 over the diamond.
struct FacePos {
  double A, B;
};
// Undoes the 2:1 projection. The top corner of the diamond is (-0.5, -0.5), the right one (0.5,
// -0.5), the bottom one (0.5, 0.5) and the left one (-0.5, 0.5), so patterns written in A and B
// lie flat on the tile.
FacePos FaceAt(int x, int y) {
  const double dx = (x + 0.5 - 32) / 64.0, dy = (y + 0.5 - 16) / 32.0;
  return {dx + dy, dy - dx};
}

// In face axes the diamond is a plain square, so two comparisons decide it. inset is in the same
// units: 0.1 trims a tenth of the side length from every edge.
bool OnTop(int x, int y, double inset = 0) {
  const FacePos p = FaceAt(x, y);
  return std::fabs(p.A) <= 0.5 - inset && std::fabs(p.B) <= 0.5 - inset;
}

// Repeatable noise: the same pixel and seed give the same value on every run, so the art comes out
// identical each time. The arithmetic is unsigned, where overflow wraps by definition. Callers use
// different seeds so that their patterns do not coincide.
uint32_t Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// The slab's faces, its edges and its silhouette outline. `top` paints the
// upper face pixel by pixel (0 keeps the plain colour).
void Slab(Surface& s, const SlabColours& c, int thickness,
          const std::function<uint8_t(int, int, FacePos)>& top = {}) {
  // A double, because the points below are built in braces, where a non-constant int would be a
  // narrowing conversion and fail to compile.
  const double d = thickness;
  // The sides go first and the upper face last, so pixels on the shared front edges end up
  // belonging to the top.
  kit::FillPolygon(s, {{0, 16}, {32, 32}, {32, 32 + d}, {0, 16 + d}}, c.Left);
  kit::FillPolygon(s, {{32, 32}, {64, 16}, {64, 16 + d}, {32, 32 + d}}, c.Right);
  kit::FillPolygon(s, {{32, 0}, {64, 16}, {32, 32}, {0, 16}}, c.Top);
  // An omitted painter is an empty function, which tests false. The painter sees just pixels on
  // the diamond, so A and B stay within -0.5..0.5 and the patterns can rely on that.
  if (top)
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        if (OnTop(x, y))
          if (const uint8_t v = top(x, y, FaceAt(x, y))) s.Row(y)[x] = v;
  // Bevels: the upper edges catch the light, the front edges of the sides
  // show a lighter lip and the right face darkens towards its foot.
  kit::Line(s, 1, 16, 32, 0.5, c.EdgeLight);
  kit::Line(s, 32, 0.5, 62, 15.5, c.EdgeLight);
  kit::Line(s, 1, 17, 31, 32, c.LeftLight);
  // Repeats the right face's colour over the seam, so the right front edge gets no light lip as
  // the left one does.
  kit::Line(s, 32, 32, 62, 17, c.Right);
  kit::Line(s, 32, 33, 62, 18, c.Right);
  kit::Line(s, 32, 31 + d, 63, 15 + d, c.RightDark);
  kit::Line(s, 32, 32, 32, 32 + d, c.RightDark);
  // Must come last: the bevel lines run along the silhouette and would otherwise paint over the
  // outline. Being drawn inside, it keeps the slab at its full 64 pixels. A tile that later cuts
  // pieces away has to outline again, and parts added on top need a border of their own.
  kit::OutlineInside(s, 16);
}

// The base colours shared by the jump, rotor, portal, switch and plain tiles.
const SlabColours Steel{24, 28, 22, 25, 19, 18};

// A painter for Slab: a dark groove near the rim and a light band outside it, with the middle left
// in the plain colour.
std::function<uint8_t(int, int, FacePos)> SteelPlate() {
  return [](int, int, FacePos p) -> uint8_t {
    // The larger of the two distances is constant along squares around the centre, so thresholds
    // on m give bands parallel to the tile's edges. Other tiles use the same measure for their
    // borders.
    const double m = std::max(std::fabs(p.A), std::fabs(p.B));
    if (m > 0.40 && m < 0.43) return 21;
    if (m > 0.43) return 26;
    return 0;
  };
}

// Floor styles 0 to 5: the levels use 0, 2 and 3.
Surface FloorTile(int style) {
  Surface t(L::TileWidth, L::TileHeight);
  switch (style) {
    case 0:  // teal metal plates with rivets
      Slab(t, {154, 159, 151, 155, 148, 147}, L::TileThickness, [](int x, int y, FacePos p) -> uint8_t {
        const double m = std::max(std::fabs(p.A), std::fabs(p.B));
        // Both coordinates must be near 0.33 in size, which leaves four small spots, one towards
        // each corner. This test precedes the bands because the first return wins.
        if (std::fabs(std::fabs(p.A) - 0.33) < 0.03 && std::fabs(std::fabs(p.B) - 0.33) < 0.03) return 11;
        if (m > 0.40) return 157;
        if (m > 0.37) return 151;
        // Speckles sit on every seventh diagonal, and the noise keeps roughly a third of those
        // pixels.
        return ((x + y) % 7 == 0 && Hash(x, y, 1) % 3 == 0) ? 155 : 0;
      });
      break;
    case 1:  // grass on earth
      Slab(t, {59, 62, 244, 248, 242, 241}, L::TileThickness, [](int x, int y, FacePos) -> uint8_t {
        // Values 0 to 2 out of 11 recolour a pixel, so about 3 in 11 differ from the plain green.
        const uint32_t h = Hash(x, y, 2) % 11;
        return h == 0 ? 62 : h == 1 ? 56 : h == 2 ? 10 : 0;
      });
      break;
    case 2:  // violet crystal checks
      Slab(t, {186, 13, 182, 185, 179, 178}, L::TileThickness, [](int, int, FacePos p) -> uint8_t {
        // Splits the face into 4 x 4 cells. A = 0.1, B = -0.3 gives 2.4 and 0.8, so cell (2, 0);
        // the sum is even and the plain colour stays.
        const int i = static_cast<int>(std::floor((p.A + 0.5) * 4)),
                  j = static_cast<int>(std::floor((p.B + 0.5) * 4));
        // The position inside the cell, 0 to 1; the first 8 percent along each axis becomes the
        // dividing line.
        const double fa = (p.A + 0.5) * 4 - i, fb = (p.B + 0.5) * 4 - j;
        if (fa < 0.08 || fb < 0.08) return 190;
        return (i + j) % 2 ? 184 : 0;
      });
      break;
    case 3:  // sandstone bricks
      Slab(t, {44, 47, 40, 43, 37, 35}, L::TileThickness, [](int, int, FacePos p) -> uint8_t {
        const double fa = (p.A + 0.5) * 4;
        const int row = static_cast<int>(std::floor(fa));
        // Courses run along B with 2.5 bricks to a tile, and odd rows move by half a brick so that
        // the joints do not line up. At A = -0.1, fa is 1.6, so row 1 is shifted.
        const double fb = (p.B + 0.5) * 2.5 + (row % 2) * 0.5;
        if (fa - row < 0.12) return 38;
        if (fb - std::floor(fb) < 0.06) return 38;
        // Comes after both mortar tests, so the highlight fills just 0.12 to 0.28 of each course
        // and stops at the joints.
        if (fa - row < 0.28) return 46;
        return 0;
      });
      break;
    case 4:  // grey cobbles
      Slab(t, {26, 29, 23, 25, 20, 19}, L::TileThickness, [](int, int, FacePos p) -> uint8_t {
        const double fa = (p.A + 0.5) * 3, fb = (p.B + 0.5) * 3;
        const double ga = fa - std::floor(fa), gb = fb - std::floor(fb);
        // The gap between stones is tested first; what is left of the wider limits on the next
        // line becomes a lit edge beside it.
        if (ga < 0.1 || gb < 0.1) return 20;
        if (ga < 0.25 || gb < 0.22) return 28;
        return 0;
      });
      break;
    default:  // blue ice with shine streaks
      Slab(t, {124, 9, 121, 123, 118, 117}, L::TileThickness, [](int x, int y, FacePos) -> uint8_t {
        // x - 2y is constant along lines with the tile's own 2:1 slope, so the streaks run
        // parallel to its edges. Adding 200 keeps the sum positive (the lowest is 0 - 62 + 200 =
        // 138), since % of a negative number would be negative. Pixel (30, 16) gives 198,
        // remainder 0, and is painted 159.
        const int d = (x - 2 * y + 200) % 22;
        if (d == 0 || d == 1) return 159;
        if (d == 4) return 9;
        return 0;
      });
      break;
  }
  return t;
}

// Paints the pit through Slab, then erases parts of the foot and outlines what remains.
Surface GapTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, {18, 21, 19, 21, 17, 16}, 6, [](int x, int y, FacePos p) -> uint8_t {
    const double m = std::max(std::fabs(p.A), std::fabs(p.B));
    // A + B depends on the screen row alone, so the stripes are horizontal. Adding 20 keeps the
    // value from going negative: row 16 gives 20.6, even, and row 17 gives 21.9, odd.
    if (m > 0.42) return (static_cast<int>((p.A + p.B) * 20 + 20) % 2) ? 94 : 211;  // warning border
    // A crackling red barrier over a black pit.
    const double wave = std::sin(p.B * 40 + 1.3) * 0.04 + std::sin(p.B * 17) * 0.03;
    // Three bolts run along B, all bent by the same wave, so they stay 0.22 apart and their halos,
    // 0.05 to each side, never meet. The bright core is tested before the halo.
    for (double line : {-0.22, 0.0, 0.22})
      if (std::fabs(p.A - line - wave) < 0.022)
        return 12;
      else if (std::fabs(p.A - line - wave) < 0.05)
        return 91;
    return Hash(x, y, 7) % 13 == 0 ? 83 : 16;
  });
  // Broken foot: bites out of the side faces.
  for (int x = 0; x < 64; ++x) {
    // Dividing x by 3 gives three neighbouring columns the same depth of 0 to 3 pixels, so the
    // damage looks like chunks rather than noise.
    const int bite = static_cast<int>(Hash(x / 3, 0, 8) % 4);
    // The bottom row of the side faces in this column: 22 at x = 0 and 38 at x = 32. The 6 must
    // match the thickness passed to Slab above.
    const int foot = (x < 32 ? 16 + x / 2 : 32 - (x - 32) / 2) + 6;
    for (int y = foot - bite; y <= foot + 2; ++y) kit::Put(t, x, y, 0);
  }
  // The bites removed the outline along the foot, so the new edge is traced again.
  kit::OutlineInside(t, 16);
  return t;
}

// Builds its own planks instead of calling Slab, because the gaps between them have to stay
// transparent.
Surface BridgeTile() {
  Surface t(L::TileWidth, L::TileHeight);
  // Planks across the row direction with gaps the sky shows through.
  for (int plank = 0; plank < 6; ++plank) {
    // Each plank takes a sixth of A less a margin at both sides: the first ends at -0.363 and the
    // second starts at -0.321.
    const double a0 = -0.5 + plank / 6.0 + 0.012, a1 = -0.5 + (plank + 1) / 6.0 - 0.03;
    // The inverse of FaceAt, from face axes back to the screen: at(-0.5, -0.5) is the top corner
    // (32, 0).
    auto at = [](double a, double b) { return Point{32 + (a - b) * 32, 16 + (a + b) * 16}; };
    const Point p0 = at(a0, -0.46), p1 = at(a1, -0.46), p2 = at(a1, 0.46), p3 = at(a0, 0.46);
    // The plank's lower left end, three pixels high, is drawn before its top so that the top
    // covers the shared edge.
    kit::FillPolygon(t, {p3, p2, {p2.X, p2.Y + 3}, {p3.X, p3.Y + 3}}, 245);
    kit::FillPolygon(t, {p0, p1, p2, p3}, plank % 2 ? 250 : 251);
    kit::Line(t, p0.X, p0.Y, p3.X, p3.Y, 253);
    kit::Line(t, p1.X, p1.Y + 0.5, p2.X, p2.Y + 0.5, 247);
    // Nails at both ends.
    const Point n0 = at((a0 + a1) / 2, -0.38), n1 = at((a0 + a1) / 2, 0.38);
    kit::Put(t, static_cast<int>(n0.X), static_cast<int>(n0.Y), 243);
    kit::Put(t, static_cast<int>(n1.X), static_cast<int>(n1.Y), 243);
  }
  // Done before the ropes, which would otherwise have their pixels at the silhouette recoloured.
  kit::OutlineInside(t, 241);
  // Ropes along both sides.
  kit::Line(t, 0, 16, 32, 0, 38);
  // Each rope is a light line with a darker one a row below it, which makes it look round.
  kit::Line(t, 32, 32, 63, 16, 36);
  kit::Line(t, 0, 17, 32, 1, 34);
  kit::Line(t, 32, 33, 63, 17, 33);
  return t;
}

// The base ellipses stay put while the cap and its marks move up by rise, 3.5 pixels when released
// and 0.5 when pressed. The strip of base left uncovered reads as the button's side.
Surface JumpTile(bool pressed) {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, Steel, L::TileThickness, SteelPlate());
  const double rise = pressed ? 0.5 : 3.5;
  kit::FillEllipse(t, 32, 16, 16, 8, 16);
  kit::FillEllipse(t, 32, 16, 15, 7.2, 85);
  kit::FillEllipse(t, 32, 16 - rise, 16, 8, 16);
  const kit::Ramp red = kit::RampOf(86, 95);
  kit::ShadedBall(t, 32, 16 - rise, 15, 7.2, pressed ? kit::RampOf(84, 91) : red, false, pressed ? 91 : 12);
  // A chevron pointing up: jump here.
  const uint8_t mark = pressed ? 93 : 31;
  // Two chevrons, three rows apart, drawn after the cap so that it does not cover them. The arms
  // cross at i = 0 and 1 on columns 31 and 32, which makes a tip two pixels wide.
  for (int i = 0; i < 6; ++i) {
    kit::Put(t, 32 - i, static_cast<int>(13 - rise + i * 0.6), mark);
    kit::Put(t, 31 + i, static_cast<int>(13 - rise + i * 0.6), mark);
    kit::Put(t, 32 - i, static_cast<int>(16 - rise + i * 0.6), mark);
    kit::Put(t, 31 + i, static_cast<int>(16 - rise + i * 0.6), mark);
  }
  return t;
}

// The lift: a thinner platform with hazard edges and two thrusters; in
// flight (phase 1 to 3) the thrusters burn.
Surface LiftTile(int phase) {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, {29, 31, 25, 28, 21, 19}, 6, [](int, int, FacePos p) -> uint8_t {
    const double m = std::max(std::fabs(p.A), std::fabs(p.B));
    // A - B depends on the screen column alone, so these hazard stripes are vertical. The sum
    // stays positive, from about 6 upwards, so the remainder is 0 or 1.
    if (m > 0.38) return (static_cast<int>((p.A - p.B) * 14 + 20) % 2) ? 221 : 17;
    if (m > 0.34) return 22;
    if (m < 0.16) return m < 0.08 ? 159 : 156;
    return 0;
  });
  // Flame length in pixels, indexed directly by phase, which must therefore be 0 to 3. Phase 0 has
  // no flame and is the lift at rest.
  static constexpr double Flame[4] = {0, 5, 9, 7};
  for (int side = -1; side <= 1; side += 2) {
    // The nozzles sit at x = 16 and 48. There the front edge is at row 24; adding the thickness of
    // 6 and 2 more puts them just under the foot.
    const double nx = 32 + side * 16, ny = 24 + 6 + 2;
    kit::FillEllipse(t, nx, ny + 1, 4, 2.2, 16);
    kit::FillEllipse(t, nx, ny + 1, 3, 1.4, 21);
    const double f = Flame[phase];
    if (f > 0) {
      // The longest flame, 9, ends at row 32 + 2 + 9 = 43, inside the 48-row frame. The shorter,
      // brighter one is drawn over it as the core.
      kit::FillPolygon(t, {{nx - 3, ny + 2}, {nx + 3, ny + 2}, {nx, ny + 2 + f}}, 45);
      kit::FillPolygon(t, {{nx - 1.6, ny + 2}, {nx + 1.6, ny + 2}, {nx, ny + 1 + f * 0.7}}, 14);
    }
  }
  return t;
}

Surface RotorTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, Steel, L::TileThickness, SteelPlate());
  kit::FillEllipse(t, 32, 16, 21, 10.5, 16);
  kit::FillRing(t, 32, 16, 20, 9.8, 0.62, 44);
  // Repaints the outer part of the ring, leaving the inner band from 0.62 to 0.86 in the darker
  // colour.
  kit::FillRing(t, 32, 16, 20, 9.8, 0.86, 46);
  // The ring starts at 0.62 * 20 = 12.4, so a hub of 11.5 leaves a thin dark gap from the ellipse
  // underneath.
  kit::FillEllipse(t, 32, 16, 11.5, 5.8, 20);
  kit::ShadedBall(t, 32, 15.5, 5, 2.8, kit::RampOf(36, 47), false);
  // Arrow heads going round the ring, clockwise on screen.
  kit::FillPolygon(t, {{6, 13}, {17, 13}, {11, 19}}, 31);
  kit::FillPolygon(t, {{47, 19}, {58, 19}, {53, 13}}, 31);
  kit::Line(t, 6, 13, 17, 13, 16);
  kit::Line(t, 47, 19, 58, 19, 16);
  return t;
}

Surface GlassTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, {157, 11, 154, 157, 151, 150}, L::TileThickness);
  // Ghostly: only every second pixel of the faces stays.
  for (int y = 0; y < t.Height; ++y)
    for (int x = 0; x < t.Width; ++x) {
      // A reference into the surface, so assigning v changes the pixel itself.
      uint8_t& v = t.Row(y)[x];
      // Tested first, so the outline changes colour but stays unbroken. This works because none of
      // the slab colours above is 16. The light edge, 11, is also spared from the thinning.
      if (v == 16)
        v = 158;
      else if (v != 0 && v != 11 && (x + y) % 2)
        v = 0;
    }
  // Two parallel shine streaks falling about one row every two columns. They come after the
  // thinning, so they stay solid.
  for (int i = 0; i < 10; ++i) {
    kit::Put(t, 18 + i, 14 - i / 2 + i, 31);
    kit::Put(t, 24 + i, 14 - i / 2 + i, 31);
  }
  return t;
}

Surface PortalTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, Steel, L::TileThickness, SteelPlate());
  kit::FillEllipse(t, 32, 16, 23, 11.5, 16);
  kit::FillEllipse(t, 32, 16, 22, 11, 178);
  // Two arms of a spiral winding into a bright centre.
  for (int arm = 0; arm < 2; ++arm)
    for (double u = 0; u < 1; u += 0.004) {
      // Over the length of an arm the angle grows by 9 radians, almost one and a half turns, while
      // the radius shrinks to nothing; the second arm starts half a turn later. Each step moves
      // less than a pixel, so the small ellipses merge into a line.
      const double ang = u * 9 + arm * 3.14159, r = 1 - u;
      const uint8_t c = u < 0.3 ? 183 : u < 0.6 ? 189 : u < 0.85 ? 13 : 31;
      kit::FillEllipse(t, 32 + std::cos(ang) * 21 * r, 16 + std::sin(ang) * 10.5 * r, 1.2, 0.8, c);
    }
  kit::FillEllipse(t, 32, 16, 2.5, 1.5, 31);
  return t;
}

Surface SwitchTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, Steel, L::TileThickness, SteelPlate());
  kit::FillEllipse(t, 32, 17, 11, 5.5, 16);
  kit::FillEllipse(t, 32, 17, 10, 4.8, 19);
  kit::FillEllipse(t, 32, 16, 8, 3.8, 22);
  // A 4-wide dark stroke under a 2-wide light one leaves a border of one pixel. The lever and knob
  // need this because they reach past the slab, whose outline is already drawn.
  kit::ThickLine(t, 32, 16, 24, 4, 4, 16);
  kit::ThickLine(t, 32, 16, 24, 4, 2, 27);
  kit::FillEllipse(t, 23.5, 4, 4.5, 4, 16);
  kit::ShadedBall(t, 23.5, 4, 3.5, 3.2, kit::RampOf(52, 63), false, 10);
  // A small lamp of 2 x 2 pixels, lighter in its upper row.
  kit::Put(t, 40, 15, 94);
  kit::Put(t, 41, 15, 94);
  kit::Put(t, 40, 16, 91);
  kit::Put(t, 41, 16, 91);
  return t;
}

Surface CrumbleTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, {248, 251, 246, 247, 244, 243}, L::TileThickness,
       [](int x, int y, FacePos) -> uint8_t { return Hash(x, y, 5) % 9 == 0 ? 246 : 0; });
  // Cracks running from the corners towards the middle.
  const std::vector<std::vector<Point>> cracks = {{{6, 16}, {13, 14}, {17, 17}, {25, 15}, {30, 18}},
                                                  {{32, 3}, {30, 8}, {35, 11}, {33, 16}},
                                                  {{57, 16}, {50, 18}, {46, 14}, {39, 17}},
                                                  {{32, 29}, {34, 25}, {29, 22}, {31, 18}},
                                                  {{14, 26}, {14, 31}, {16, 34}},
                                                  {{47, 27}, {48, 33}, {45, 38}}};
  // Each segment gets a light copy one pixel down and to the right, so the crack looks cut into
  // the surface. The last two polylines lie on the side faces rather than on the top.
  for (const auto& crack : cracks)
    for (size_t i = 0; i + 1 < crack.size(); ++i) {
      kit::Line(t, crack[i].X, crack[i].Y, crack[i + 1].X, crack[i + 1].Y, 241);
      kit::Line(t, crack[i].X + 1, crack[i].Y + 1, crack[i + 1].X + 1, crack[i + 1].Y + 1, 251);
    }
  // Chipped corners and a crumbling foot.
  kit::FillPolygon(t, {{0, 13}, {6, 16}, {0, 20}}, 0);
  // Filling with 0 erases, so these triangles make the corners transparent.
  kit::FillPolygon(t, {{58, 13}, {64, 13}, {64, 20}}, 0);
  for (int x = 0; x < 64; ++x) {
    const int foot = (x < 32 ? 16 + x / 2 : 32 - (x - 32) / 2) + L::TileThickness;
    // Pairs of columns share a bite of 0 to 4 pixels, smaller and deeper chips than on the gap
    // tile.
    const int bite = static_cast<int>(Hash(x / 2, 1, 9) % 5);
    for (int y = foot - bite; y <= foot + 1; ++y) kit::Put(t, x, y, 0);
  }
  // Runs after all the erasing, so it follows the chipped shape, and before the crumbs: single
  // pixels have transparent neighbours and would all turn into outline.
  kit::OutlineInside(t, 16);
  // Crumbs falling off.
  kit::Put(t, 12, 36, 246);
  kit::Put(t, 50, 38, 244);
  kit::Put(t, 40, 45, 244);
  return t;
}

Surface ExitTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, {56, 62, 53, 57, 50, 49}, L::TileThickness, [](int, int, FacePos p) -> uint8_t {
    const double m = std::max(std::fabs(p.A), std::fabs(p.B));
    return m > 0.42 ? 60 : 0;
  });
  static constexpr uint8_t Glow[] = {16, 57, 60, 62, 10, 15, 31};
  // Seven nested ellipses, largest first so that each leaves a ring of the one before. The last
  // has radii 2.6 and 1.3; the count must match Glow, and more steps would need a smaller
  // decrease.
  for (int i = 0; i < 7; ++i) kit::FillEllipse(t, 32, 16, 23 - i * 3.4, 11.5 - i * 1.7, Glow[i]);
  kit::FillRing(t, 32, 16, 20, 10, 0.88, 221);
  kit::Twinkle(t, 32, 15, 4, 31, 14);
  // Arrows from the corners into the gate.
  for (const Point& p : std::vector<Point>{{5, 16}, {59, 16}, {32, 3}, {32, 29}}) {
    // The offset to the centre is scaled to unit length, then to 5 across and 2.5 down, matching
    // the flattened face: (5, 16) reaches (10, 16) and (32, 3) reaches (32, 5.5).
    const double dx = 32 - p.X, dy = 16 - p.Y, len = std::hypot(dx, dy);
    kit::Line(t, p.X, p.Y, p.X + dx / len * 5, p.Y + dy / len * 2.5, 14);
  }
  return t;
}

Surface PedestalTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, {124, 9, 121, 123, 118, 116}, L::TileThickness, [](int, int, FacePos p) -> uint8_t {
    const double m = std::max(std::fabs(p.A), std::fabs(p.B));
    return m > 0.42 ? 126 : 0;
  });
  kit::FillEllipse(t, 32, 16, 20, 10, 16);
  kit::FillRing(t, 32, 16, 19, 9.4, 0.7, 46);
  // Repaints the outermost tenth of the ring as a bright rim.
  kit::FillRing(t, 32, 16, 19, 9.4, 0.9, 14);
  kit::FillEllipse(t, 32, 16, 13, 6.5, 120);
  // Set off up and to the left of the disc's centre, in keeping with the light on the other tiles.
  kit::FillEllipse(t, 30, 15, 8, 4, 122);
  for (const Point& p : std::vector<Point>{{8, 16}, {56, 16}, {32, 4}, {32, 28}})
    kit::Twinkle(t, static_cast<int>(p.X), static_cast<int>(p.Y), 1, 31, 14);
  return t;
}

Surface FreeTile() {
  Surface t(L::TileWidth, L::TileHeight);
  Slab(t, Steel, L::TileThickness, SteelPlate());
  return t;
}

}  // namespace

// The position in this list fixes a tile's frame number, so inserting or moving an entry renumbers
// everything behind it; new tiles belong at the end. Every function here returns a 64 x 48
// surface, as MakeSheet requires, so frame 7 starts at row 6 * 48 = 288 of the strip.
SheetArt DrawTileSheet() {
  std::vector<Surface> frames;
  for (int style = 0; style < 6; ++style) frames.push_back(FloorTile(style));  // 1-6
  frames.push_back(GapTile());                                                 // 7
  frames.push_back(BridgeTile());                                              // 8
  frames.push_back(JumpTile(true));                                            // 9
  frames.push_back(JumpTile(false));                                           // 10
  for (int phase = 0; phase < 4; ++phase) frames.push_back(LiftTile(phase));   // 11-14
  frames.push_back(RotorTile());                                               // 15
  frames.push_back(GlassTile());                                               // 16
  frames.push_back(FreeTile());                                                // 17
  frames.push_back(PortalTile());                                              // 18
  frames.push_back(SwitchTile());                                              // 19
  frames.push_back(CrumbleTile());                                             // 20
  frames.push_back(ExitTile());                                                // 21
  frames.push_back(PedestalTile());                                            // 22
  return kit::MakeSheet("brk09.cnz", frames, L::TileOffsetX, L::TileOffsetY);
}

}  // namespace glimdra::art
