// Drawing helpers for the play sprites: filled and shaded shapes, lines and
// outlines on 8-bit surfaces, and the assembly of frames into sheets.
// Coordinates are doubles so that shapes can sit between pixels; a pixel is
// inside a shape when its centre (x + 0.5, y + 0.5) is.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "artwork.h"

namespace glimdra::art::kit {

// A shading ramp: palette indices from darkest to lightest.
using Ramp = std::vector<uint8_t>;

// A contiguous run of the palette, first..last inclusive.
Ramp RampOf(int first, int last);
// The ramp entry for a brightness t (0 darkest, 1 lightest), clamped.
uint8_t Shade(const Ramp& ramp, double t);

void Put(Surface& s, int x, int y, uint8_t colour);
uint8_t Get(const Surface& s, int x, int y);

void FillEllipse(Surface& s, double cx, double cy, double rx, double ry, uint8_t colour);
// A ball lit from the upper left: diffuse shading along the ramp plus a
// white glint, the look of every round creature and gem in the game.
// `rim` adds a thin light rim on the lower right, as on a soap bubble.
void ShadedBall(Surface& s, double cx, double cy, double rx, double ry, const Ramp& ramp, bool rim = true,
                uint8_t glint = 31);
void Line(Surface& s, double x0, double y0, double x1, double y1, uint8_t colour);
void ThickLine(Surface& s, double x0, double y0, double x1, double y1, double width, uint8_t colour);

struct Point {
  double X, Y;
};
// Even-odd scanline fill of a polygon.
void FillPolygon(Surface& s, const std::vector<Point>& points, uint8_t colour);
// Ring between two ellipses around the same centre.
void FillRing(Surface& s, double cx, double cy, double rx, double ry, double inner, uint8_t colour);

// Every transparent pixel with a drawn 4-neighbour becomes `colour`: a
// 1-pixel outline around everything drawn so far.
void OutlineOutside(Surface& s, uint8_t colour);
// Drawn pixels on the edge of the drawing (a transparent 4-neighbour or the
// surface border) become `colour`.
void OutlineInside(Surface& s, uint8_t colour);

// Keyed copy of `src` onto `dst` at (dx, dy).
void Blit(const Surface& src, Surface& dst, int dx, int dy);
// `src` scaled by `scale` (nearest pixel) about its centre into a surface of
// the same size.
Surface ScaledAbout(const Surface& src, double scale, double cx, double cy);
// A four-pointed twinkle of the given arm length.
void Twinkle(Surface& s, int cx, int cy, int arm, uint8_t bright, uint8_t mid);

// Frames of one size stacked top to bottom into a sheet.
SheetArt MakeSheet(const std::string& fileName, const std::vector<Surface>& frames, int32_t offsetX,
                   int32_t offsetY);

}  // namespace glimdra::art::kit
