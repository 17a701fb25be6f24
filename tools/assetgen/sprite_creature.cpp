/*
 * Draws a bubble creature from back to front, deriving every measure from the pose's ground point
 * and scale. DrawCreature paints antenna and ears first, then body, feet and face, so each later
 * part hides the joins of the earlier ones. Outlines come from painting a larger shape in the
 * outline colour underneath. The look supplies colours and body size, the pose supplies place,
 * squash, gaze and expression.
 */
#include "sprite_creature.h"

#include <algorithm>
#include <cmath>

namespace glimdra::art {
namespace {

using kit::FillEllipse;
using kit::ShadedBall;

void OutlinedBall(Surface& s, double cx, double cy, double rx, double ry, double ow, const kit::Ramp& ramp,
                  uint8_t outline) {
  FillEllipse(s, cx, cy, rx + ow, ry + ow, outline);
  ShadedBall(s, cx, cy, rx, ry, ramp);
}

// A curve y = y0 + bend * (1 - (dx / half)^2) drawn as a thick stroke.
void Arc(Surface& s, double x0, double y0, double half, double bend, double width, uint8_t colour) {
  // Stamps sit about half a pixel apart, so the stroke has no gaps: half = 3 gives 12 steps across
  // 6 pixels.
  const int steps = std::max(4, static_cast<int>(half * 4));
  for (int i = 0; i <= steps; ++i) {
    const double u = -1.0 + 2.0 * i / steps;
    FillEllipse(s, x0 + u * half, y0 + bend * (1 - u * u), width / 2, width / 2, colour);
  }
}

}  // namespace

CreatureLook HeroLook() {
  CreatureLook look;
  look.Body = kit::RampOf(33, 47);
  look.Body.push_back(14);
  look.Feet = kit::RampOf(82, 95);
  look.Feet.push_back(12);
  look.Antenna = true;
  look.AntennaTip = kit::RampOf(146, 159);
  look.AntennaTip.push_back(11);
  return look;
}

void DrawCreature(Surface& s, const CreatureLook& look, const CreaturePose& pose) {
  const double k = pose.Scale;
  // Whole pixels, never below one: scale 0.68 gives 1 and scale 2 gives 2.
  const double ow = std::max(1.0, std::round(k * 0.75));
  const uint8_t ink = look.Outline;
  const double gx = pose.FeetX, gy = pose.FeetY - pose.Lift;
  const double rx = look.RadiusX * k, ry = look.RadiusY * k * pose.Squash;
  // The body's underside stays 2 * k above the feet line whatever the squash, so stretching only
  // raises the top.
  const double cx = gx, cy = gy - 2 * k - ry;
  const double top = cy - ry;

  if (look.Antenna) {
    const double w = std::max(2.0, 2.0 * k);
    // Both outline strokes come before either fill; otherwise the second outline would cut across
    // the first segment at the bend.
    kit::ThickLine(s, cx + 2 * k, top + 3 * k, cx + 1 * k, top - 3 * k, w + 2 * ow, ink);
    kit::ThickLine(s, cx + 1 * k, top - 3 * k, cx + 5 * k, top - 7 * k, w + 2 * ow, ink);
    kit::ThickLine(s, cx + 2 * k, top + 3 * k, cx + 1 * k, top - 3 * k, w, look.Body[look.Body.size() / 3]);
    kit::ThickLine(s, cx + 1 * k, top - 3 * k, cx + 5 * k, top - 7 * k, w, look.Body[look.Body.size() / 3]);
    OutlinedBall(s, cx + 5.5 * k, top - 8 * k, 2.8 * k, 2.8 * k, ow, look.AntennaTip, ink);
  }
  if (look.Ears)
    for (int side = -1; side <= 1; side += 2)
      OutlinedBall(s, cx + side * rx * 0.55, top + 2.5 * k, 3.6 * k, 3.6 * k, ow, look.Body, ink);

  OutlinedBall(s, cx, cy, rx, ry, ow, look.Body, ink);

  const double footRx = 5.5 * k, footRy = 3 * k;
  const double footSpread = rx * 0.45;
  OutlinedBall(s, gx - footSpread, gy - footRy - pose.LeftFootUp, footRx, footRy, ow, look.Feet, ink);
  OutlinedBall(s, gx + footSpread, gy - footRy - pose.RightFootUp, footRx, footRy, ow, look.Feet, ink);

  // Face: the eyes turn with the look and close up a little when looking aside.
  const double spacing = rx * 0.33 * (1 - 0.2 * std::fabs(pose.LookX));
  const double fx = cx + pose.LookX * rx * 0.25, fy = cy - ry * 0.15 + pose.LookY * ry * 0.2;
  const double eyeRx = (pose.Dismay ? 3.6 : 3.2) * k,
               eyeRy = (pose.Dismay ? 5.0 : 4.3) * k * std::min(1.0, pose.Squash + 0.1);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = fx + side * spacing, ey = fy;
    if (pose.Blink) {
      // The negative bend lifts the middle of the stroke, drawing a closed lid; the mouth below
      // uses a positive bend for a smile.
      Arc(s, ex, ey + 1.5 * k, eyeRx, -1.5 * k, ow + 0.6 * k, ink);
    } else {
      FillEllipse(s, ex, ey, eyeRx + ow, eyeRy + ow, ink);
      FillEllipse(s, ex, ey, eyeRx, eyeRy, 31);
      FillEllipse(s, ex, ey + 0.6 * k * (1 - std::fabs(pose.LookY)), eyeRx * 0.85, eyeRy * 0.25, 29);
      const double pr = pose.Dismay ? 1.3 * k : 1.9 * k;
      const double px = ex + pose.LookX * 1.3 * k, py = ey + pose.LookY * 1.6 * k + 0.6 * k;
      FillEllipse(s, px, py, pr, pr * 1.4, 17);
      // The glint goes on last, up and left of the pupil's centre.
      kit::Put(s, static_cast<int>(std::floor(px - pr * 0.4)), static_cast<int>(std::floor(py - pr * 0.7)),
               31);
    }
    // Blush 0 means no cheeks; they are also left out for a far sideways look or dismay.
    if (look.Blush && std::fabs(pose.LookX) < 0.9 && !pose.Dismay)
      FillEllipse(s, ex + side * 2.6 * k, ey + 5.2 * k, 2.2 * k, 1.2 * k, look.Blush);
  }
  const double mx = fx, my = fy + 5.2 * k;
  if (pose.Dismay) {
    FillEllipse(s, mx, my + 1.5 * k, 2.2 * k + ow * 0.5, 2.8 * k + ow * 0.5, ink);
    FillEllipse(s, mx, my + 2.2 * k, 1.3 * k, 1.6 * k, 86);
  } else {
    Arc(s, mx, my, 2.6 * k, 1.6 * k, ow * 0.9 + 0.2 * k, 84);
  }
}

}  // namespace glimdra::art
