// The maze items: the beating heart (with the HUD's life symbol), the
// turning key, the clock and the two treasures. Each is drawn centred on
// the point where the game's item formulas put the tile centre, lifted a
// little so that it floats over the tile.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sprite_kit.h"
#include "sprite_layout.h"
#include "sprite_sheets.h"

namespace glimdra::art {
namespace {

namespace L = layout;
constexpr double Pi = 3.14159265358979;

// A heart of half-width about 1.15 x size, its visual centre at (cx, cy).
void DrawHeart(Surface& s, double cx, double cy, double size) {
  const kit::Ramp red = [] {
    kit::Ramp r = kit::RampOf(84, 95);
    r.push_back(12);
    return r;
  }();
  Surface shape(s.Width, s.Height);
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x) {
      const double X = (x + 0.5 - cx) / size, Y = -(y + 0.5 - cy) / size + 0.1;
      const double q = X * X + Y * Y - 1;
      if (q * q * q - X * X * Y * Y * Y > 0) continue;
      // Shade as two balls side by side, lit from the upper left.
      const double lobe = X < 0 ? -0.55 : 0.55;
      const double nx = (X - lobe * 0.8) / 1.1, ny = -(Y - 0.3) / 1.4;
      const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      const double t = 0.15 + 0.85 * std::max(0.0, -0.55 * nx - 0.6 * ny + 0.58 * nz);
      shape.Row(y)[x] = kit::Shade(red, t);
    }
  kit::FillEllipse(shape, cx - 0.52 * size, cy - 0.55 * size, 0.22 * size, 0.16 * size + 0.3, 31);
  kit::OutlineOutside(shape, 16);
  kit::Blit(shape, s, 0, 0);
}

Surface HeartFrame(double scale) {
  Surface f(L::HeartWidth, L::HeartHeight);
  DrawHeart(f, L::HeartTX, L::HeartTY - L::ItemLift, 8.2 * scale);
  return f;
}

Surface LifeSymbol() {
  Surface f(L::HeartWidth, L::HeartHeight);
  DrawHeart(f, 7.5, 7.2, 5.4);
  return f;
}

// The key seen from the front, turned by `angle` about its upright axis.
Surface KeyFrame(double angle) {
  Surface f(L::KeyWidth, L::KeyHeight);
  const double cx = L::KeyTX, cy = L::KeyTY - L::ItemLift + 1.5;
  const double c = std::cos(angle);
  const double squeeze = std::max(std::fabs(c), 0.2) * (c < 0 ? -1 : 1);
  const kit::Ramp gold = kit::RampOf(36, 47);
  for (int y = 0; y < f.Height; ++y)
    for (int x = 0; x < f.Width; ++x) {
      const double u = (x + 0.5 - cx) / squeeze, v = y + 0.5 - cy;
      // Seen edge-on the key keeps some thickness, so it never breaks up.
      const double screenU = x + 0.5 - cx;
      const double bow = std::hypot(screenU / std::max(std::fabs(c), 0.4), v + 7.5);
      const bool inBow = bow <= 5.8 && bow >= (std::fabs(c) < 0.5 ? 3.2 : 2.4);
      const bool inShaft = std::fabs(screenU) <= std::max(1.6 * std::fabs(c), 1.0) && v >= -2.5 && v <= 10.5;
      const bool inTeeth =
          std::fabs(c) > 0.3 && u >= 0 && u <= 5 && ((v >= 5 && v <= 6.8) || (v >= 8.6 && v <= 10.5));
      if (!(inBow || inShaft || inTeeth)) continue;
      // Brighter when facing the light, and towards the upper left.
      double t = 0.35 + 0.45 * std::fabs(c) - 0.04 * (x + 0.5 - cx) - 0.02 * v;
      if (inBow && bow > 4.6 && u * squeeze + (v + 7.5) > 0) t -= 0.25;
      if (inBow && bow < 3.4 && u * squeeze + (v + 7.5) < 0) t -= 0.2;
      f.Row(y)[x] = kit::Shade(gold, t);
    }
  if (std::fabs(c) > 0.5) {
    kit::Put(f, static_cast<int>(cx - 3 * c), static_cast<int>(cy - 11), 31);
    kit::Put(f, static_cast<int>(cx - 3 * c) - 1, static_cast<int>(cy - 10), 14);
  }
  kit::OutlineOutside(f, 16);
  return f;
}

Surface ClockFrame(int hour) {
  Surface f(L::ClockWidth, L::ClockHeight);
  const double cx = L::ClockTX, cy = L::ClockTY - L::ItemLift + 1;
  // Legs and bells behind the body.
  kit::ThickLine(f, cx - 6, cy + 6, cx - 8, cy + 11, 2.4, 20);
  kit::ThickLine(f, cx + 6, cy + 6, cx + 8, cy + 11, 2.4, 20);
  kit::ShadedBall(f, cx - 7, cy - 9.5, 4, 3.5, kit::RampOf(212, 223), false, 31);
  kit::ShadedBall(f, cx + 7, cy - 9.5, 4, 3.5, kit::RampOf(212, 223), false, 31);
  kit::Line(f, cx, cy - 13, cx, cy - 10, 22);
  kit::FillEllipse(f, cx, cy - 13, 1.6, 1.3, 24);
  kit::FillEllipse(f, cx, cy, 10.5, 10.5, 16);
  kit::ShadedBall(f, cx, cy, 10, 10, kit::RampOf(113, 127), false, 9);
  kit::FillEllipse(f, cx, cy, 7.6, 7.6, 28);
  kit::FillEllipse(f, cx - 0.6, cy - 0.6, 6.8, 6.8, 31);
  for (int m = 0; m < 12; m += 3) {
    const double a = m * Pi / 6;
    kit::Put(f, static_cast<int>(std::floor(cx + std::sin(a) * 6)),
             static_cast<int>(std::floor(cy - std::cos(a) * 6)), 20);
  }
  const double a = hour * Pi / 6;
  kit::Line(f, cx, cy, cx + std::sin(a) * 6.2, cy - std::cos(a) * 6.2, 91);
  kit::Line(f, cx, cy, cx + 3, cy + 0.5, 18);
  kit::FillEllipse(f, cx, cy, 1.2, 1.2, 16);
  kit::OutlineOutside(f, 16);
  return f;
}

// Treasure 1: a cut gem whose facets turn, with a twinkle going round.
Surface GemFrame(int i) {
  Surface f(L::TreasureWidth, L::TreasureHeight);
  const double cx = L::Treasure1TX, cy = L::Treasure1TY - L::ItemLift + 1;
  const kit::Ramp ramp = [] {
    kit::Ramp r = kit::RampOf(51, 63);  // an emerald: green stands out on every floor style
    r.push_back(10);
    return r;
  }();
  const double phase = i * Pi / 8;
  for (int y = 0; y < f.Height; ++y)
    for (int x = 0; x < f.Width; ++x) {
      const double u = x + 0.5 - cx, v = y + 0.5 - cy;
      const bool crown = v >= -8 && v < -2.5 && std::fabs(u) <= 7 + (v + 8) * 0.7;
      const bool pavilion = v >= -2.5 && std::fabs(u) <= 10.8 * (1 - (v + 2.5) / 12.5);
      if (!crown && !pavilion) continue;
      // Facets as slices of a turning cylinder: their brightness follows
      // the angle of each slice to the light.
      const double w = crown ? 7 + (v + 8) * 0.7 : 10.8 * (1 - (v + 2.5) / 12.5);
      const double slice = std::asin(std::clamp(u / std::max(w, 0.5), -1.0, 1.0));
      const int facet = static_cast<int>(std::floor((slice + phase + 8 * Pi) / (Pi / 4)));
      double t =
          0.45 + 0.3 * std::cos(facet * Pi / 4 - phase * 0.0 + 2.2) - (pavilion ? 0.12 : -0.12) - v * 0.01;
      if (crown && v < -6.5) t = 0.95;
      f.Row(y)[x] = kit::Shade(ramp, t);
    }
  kit::Line(f, cx - 10.8, cy - 2.5, cx + 10.8, cy - 2.5, 62);
  kit::OutlineOutside(f, 16);
  const double a = i * Pi / 8;
  const int arm = (i % 4 == 0) ? 4 : (i % 2 == 0 ? 3 : 2);
  kit::Twinkle(f, static_cast<int>(cx + std::cos(a) * 8), static_cast<int>(cy - 3 + std::sin(a) * 5), arm, 31,
               159);
  return f;
}

// Treasure 2: a gold coin with a star, spinning.
Surface CoinFrame(int i) {
  Surface f(L::TreasureWidth, L::TreasureHeight);
  const double cx = L::Treasure2TX, cy = L::Treasure2TY - L::ItemLift;
  const double a = i * Pi / 8, c = std::cos(a);
  const double rx = std::max(10.0 * std::fabs(c), 1.6), ry = 10;
  const kit::Ramp gold = [] {
    kit::Ramp r = kit::RampOf(37, 47);
    r.push_back(14);
    return r;
  }();
  // The coin's rim shows as a band beside the face when it is turned.
  const double edge = 2.6 * std::sqrt(std::max(0.0, 1 - c * c)) * (c * std::sin(a) >= 0 ? 1 : -1);
  kit::FillEllipse(f, cx + edge, cy, rx, ry, 38);
  kit::ShadedBall(f, cx, cy, rx, ry, gold, false, 31);
  if (std::fabs(c) > 0.45) {
    kit::FillRing(f, cx, cy, rx * 0.78, ry * 0.78, 0.86, 41);
    std::vector<kit::Point> star;
    for (int k = 0; k < 10; ++k) {
      const double ang = k * Pi / 5 - Pi / 2, r = (k % 2 ? 2.4 : 5.6);
      star.push_back({cx + std::cos(ang) * r * std::fabs(c), cy + std::sin(ang) * r});
    }
    kit::FillPolygon(f, star, 47);
  }
  kit::OutlineOutside(f, 16);
  if (i % 8 == 2) kit::Twinkle(f, static_cast<int>(cx - rx * 0.5), static_cast<int>(cy - 6), 3, 31, 14);
  return f;
}

}  // namespace

SheetArt DrawHeartSheet() {
  static constexpr double Beat[6] = {1.0, 1.12, 1.24, 1.12, 0.98, 0.94};
  std::vector<Surface> frames;
  for (double scale : Beat) frames.push_back(HeartFrame(scale));
  frames.push_back(LifeSymbol());
  return kit::MakeSheet("Heart.cnz", frames, L::ItemOffsetX, L::ItemOffsetY);
}

SheetArt DrawKeySheet() {
  std::vector<Surface> frames;
  for (int i = 0; i < 10; ++i) frames.push_back(KeyFrame(i * 2 * Pi / 10));
  return kit::MakeSheet("Key.cnz", frames, L::ItemOffsetX, L::ItemOffsetY);
}

SheetArt DrawClockSheet() {
  std::vector<Surface> frames;
  for (int i = 0; i < 12; ++i) frames.push_back(ClockFrame(i));
  return kit::MakeSheet("Clsm.cnz", frames, L::ClockOffsetX, L::ClockOffsetY);
}

SheetArt DrawTreasureSheet(int which) {
  std::vector<Surface> frames;
  for (int i = 0; i < 16; ++i) frames.push_back(which == 1 ? GemFrame(i) : CoinFrame(i));
  return kit::MakeSheet(which == 1 ? "Treas10.cnz" : "Treas11r.cnz", frames, L::ItemOffsetX, L::ItemOffsetY);
}

}  // namespace glimdra::art
