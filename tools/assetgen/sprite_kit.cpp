/*
 * Draws shapes pixel by pixel onto 8-bit surfaces and stacks finished frames into one tall strip.
 * Palette index 0 means transparent throughout: copies skip it, outlines look for it, and filling
 * with it erases. Shapes write through Put, which drops pixels outside the surface, so a shape may
 * hang over the border. Later shapes cover earlier ones, so the order of calls decides what is in
 * front, and an outline pass sees just what has been drawn before it.
 */
#include "sprite_kit.h"

#include <algorithm>
#include <cmath>

namespace glimdra::art::kit {

Ramp RampOf(int first, int last) {
  Ramp ramp;
  for (int i = first; i <= last; ++i) ramp.push_back(static_cast<uint8_t>(i));
  return ramp;
}

// Rounds to the nearest entry: with 12 entries, t = 0.5 gives 5.5, which rounds to entry 6. The
// ramp must hold at least one entry.
uint8_t Shade(const Ramp& ramp, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const int n = static_cast<int>(ramp.size());
  return ramp[static_cast<size_t>(std::clamp(static_cast<int>(std::lround(t * (n - 1))), 0, n - 1))];
}

void Put(Surface& s, int x, int y, uint8_t colour) {
  if (x >= 0 && y >= 0 && x < s.Width && y < s.Height) s.Row(y)[x] = colour;
}

uint8_t Get(const Surface& s, int x, int y) {
  return (x >= 0 && y >= 0 && x < s.Width && y < s.Height) ? s.Row(y)[x] : 0;
}

void FillEllipse(Surface& s, double cx, double cy, double rx, double ry, uint8_t colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Put(s, x, y, colour);
    }
}

void ShadedBall(Surface& s, double cx, double cy, double rx, double ry, const Ramp& ramp, bool rim,
                uint8_t glint) {
  if (rx <= 0 || ry <= 0) return;
  // The light comes from the left (-x), from above (-y, as y grows downwards) and from the
  // viewer's side (+z). It is not quite unit length, hence the division by ll.
  const double lx = -0.55, ly = -0.65, lz = 0.52;
  const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  // The halfway vector between the light and a viewer looking straight on at (0, 0, 1); the + 1.0
  // is the viewer's share.
  const double hx = lx / ll, hy = ly / ll, hz = lz / ll + 1.0;
  const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      const double d2 = nx * nx + ny * ny;
      if (d2 > 1.0) continue;
      const double nz = std::sqrt(1.0 - d2);
      const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll);
      double t = 0.12 + 0.88 * diffuse;
      if (rim && d2 > 0.72 && nx + ny > 0.75) t += 0.22;
      uint8_t colour = Shade(ramp, t);
      const double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 40.0);
      // The 40th power passes 0.55 once the cosine exceeds about 0.985, so the glint covers
      // normals within about 10 degrees of the halfway vector.
      if (specular > 0.55) colour = glint;
      Put(s, x, y, colour);
    }
}

void Line(Surface& s, double x0, double y0, double x1, double y1, uint8_t colour) {
  const double len = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
  // One step per pixel of the longer axis leaves no gaps; the minimum of 1 keeps a zero-length
  // line from dividing by zero and still plots its point.
  const int steps = std::max(1, static_cast<int>(std::ceil(len)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    Put(s, static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)),
        colour);
  }
}

void ThickLine(Surface& s, double x0, double y0, double x1, double y1, double width, uint8_t colour) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // Discs sit at most half a pixel apart, so their union reads as a smooth stroke with round ends.
  const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    FillEllipse(s, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, colour);
  }
}

void FillPolygon(Surface& s, const std::vector<Point>& points, uint8_t colour) {
  if (points.size() < 3) return;
  double top = points[0].Y, bottom = points[0].Y;
  for (const Point& p : points) top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    const double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // Each edge owns its upper end but not its lower one, so a corner lying exactly on the
      // scanline is not counted twice. Horizontal edges never match, which also keeps the division
      // below from hitting zero.
      if ((a.Y <= sy && b.Y > sy) || (b.Y <= sy && a.Y > sy))
        xs.push_back(a.X + (sy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    // Crossings come in edge order; sorted, they pair up as enter and leave, and the spans between
    // pairs are filled.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) Put(s, x, y, colour);
  }
}

void FillRing(Surface& s, double cx, double cy, double rx, double ry, double inner, uint8_t colour) {
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // inner is a fraction of both radii, not a width: rx = 20 with inner = 0.86 starts the band
      // 17.2 pixels from the centre.
      const double d2 = dx * dx + dy * dy;
      if (d2 <= 1.0 && d2 >= inner * inner) Put(s, x, y, colour);
    }
}

void OutlineOutside(Surface& s, uint8_t colour) {
  // Neighbours are read from a copy; otherwise freshly written outline pixels would count as drawn
  // and the colour would spread across the surface.
  const Surface before = s;
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x)
      if (Get(before, x, y) == 0 &&
          (Get(before, x - 1, y) || Get(before, x + 1, y) || Get(before, x, y - 1) || Get(before, x, y + 1)))
        s.Row(y)[x] = colour;
}

void OutlineInside(Surface& s, uint8_t colour) {
  const Surface before = s;
  // Unlike Get's use in OutlineOutside, beyond the border counts as empty here, so a drawing cut
  // off by the surface edge is closed with an outline there too.
  auto empty = [&](int x, int y) {
    return x < 0 || y < 0 || x >= s.Width || y >= s.Height || before.Row(y)[x] == 0;
  };
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x)
      if (before.Row(y)[x] != 0 && (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1)))
        s.Row(y)[x] = colour;
}

void Blit(const Surface& src, Surface& dst, int dx, int dy) {
  for (int y = 0; y < src.Height; ++y)
    for (int x = 0; x < src.Width; ++x)
      if (const uint8_t v = src.Row(y)[x]) Put(dst, dx + x, dy + y, v);
}

Surface ScaledAbout(const Surface& src, double scale, double cx, double cy) {
  Surface out(src.Width, src.Height);
  if (scale <= 0) return out;
  for (int y = 0; y < out.Height; ++y)
    for (int x = 0; x < out.Width; ++x) {
      // Works backwards from each target pixel to its source, so enlarging leaves no holes. With
      // scale 2 about cx = 10, x = 13 reads 10 + 3.5 / 2 = 11.75, pixel 11.
      const double sx = cx + (x + 0.5 - cx) / scale, sy = cy + (y + 0.5 - cy) / scale;
      out.Row(y)[x] = Get(src, static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
    }
  return out;
}

void Twinkle(Surface& s, int cx, int cy, int arm, uint8_t bright, uint8_t mid) {
  for (int i = 1; i <= arm; ++i) {
    // The inner half of each arm is bright, rounded up: arm 4 gives two bright and two mid pixels,
    // while arm 1 has no mid pixel at all.
    const uint8_t c = i * 2 <= arm + 1 ? bright : mid;
    Put(s, cx + i, cy, c);
    Put(s, cx - i, cy, c);
    Put(s, cx, cy + i, c);
    Put(s, cx, cy - i, c);
  }
  Put(s, cx, cy, bright);
}

SheetArt MakeSheet(const std::string& fileName, const std::vector<Surface>& frames, int32_t offsetX,
                   int32_t offsetY) {
  SheetArt sheet;
  sheet.FileName = fileName;
  sheet.Coded = true;
  // The first frame sets the size for the whole sheet, so the others must match it: a wider one
  // would be cut off and a taller one would run into the frame below.
  const int32_t w = frames.empty() ? 0 : frames[0].Width, h = frames.empty() ? 0 : frames[0].Height;
  sheet.Strip = Surface(w, h * static_cast<int32_t>(frames.size()));
  for (size_t f = 0; f < frames.size(); ++f) Blit(frames[f], sheet.Strip, 0, static_cast<int>(f) * h);
  sheet.Trailer = SheetTrailer{static_cast<int32_t>(frames.size()), w, h, offsetX, offsetY};
  return sheet;
}

}  // namespace glimdra::art::kit
