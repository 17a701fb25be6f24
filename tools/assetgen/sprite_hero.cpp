// The hero (cbw) and its shadow (sh). The game draws the hero at its old
// cell during a step, so the step frames themselves carry the hero along
// the move; the shadow frame of the same number stays on the ground below.
#include <cmath>
#include <vector>

#include "sprite_creature.h"
#include "sprite_layout.h"
#include "sprite_sheets.h"

namespace glimdra::art {
namespace {

namespace L = layout;

struct HeroFrame {
  CreaturePose Pose;
  double GroundX = L::HeroFeetX, GroundY = L::HeroFeetY;  // shadow centre, hero frame coordinates
  double ShadowScale = 1;                                 // 0: no shadow
  double Shrink = 1;                                      // vanishing, about the body centre
  int Sparkles = 0;
  bool Sinking = false;  // cut off below the rim of the hole
};

struct Move {
  double Dx, Dy, LookX, LookY;
};
// One cell on screen for right, up, left and down, the order of the frames.
constexpr Move Moves[4] = {
    {32, -16, 0.8, -0.5}, {-32, -16, -0.8, -0.7}, {-32, 16, -0.8, 0.5}, {32, 16, 0.8, 0.6}};

HeroFrame Standing() {
  HeroFrame f;
  f.Pose.FeetX = L::HeroFeetX;
  f.Pose.FeetY = L::HeroFeetY;
  f.Pose.LookX = 0.1;
  f.Pose.LookY = 0.15;
  return f;
}

std::vector<HeroFrame> HeroFrames() {
  std::vector<HeroFrame> frames;
  frames.push_back(Standing());  // 1
  HeroFrame blink = Standing();
  blink.Pose.Blink = true;
  frames.push_back(blink);  // 2
  HeroFrame vanish = Standing();
  vanish.Shrink = 0.55;
  vanish.Sparkles = 3;
  vanish.ShadowScale = 0.6;
  frames.push_back(vanish);  // 3
  vanish.Shrink = 0.2;
  vanish.Sparkles = 5;
  vanish.ShadowScale = 0.25;
  frames.push_back(vanish);    // 4
  for (const Move& m : Moves)  // 5 to 12
    for (int step = 0; step < 2; ++step) {
      HeroFrame f = Standing();
      const double part = step == 0 ? 0.25 : 0.75;
      f.Pose.FeetX += m.Dx * part;
      f.Pose.FeetY += m.Dy * part;
      f.GroundX = f.Pose.FeetX;
      f.GroundY = f.Pose.FeetY;
      f.Pose.LookX = m.LookX;
      f.Pose.LookY = m.LookY;
      f.Pose.Lift = 1;
      (step == 0 ? f.Pose.LeftFootUp : f.Pose.RightFootUp) = 3;
      frames.push_back(f);
    }
  frames.push_back(Standing());  // 13
  for (int i = 0; i < 3; ++i) {  // 14 to 16: stuck in the hole, looking about
    HeroFrame f = Standing();
    f.Pose.FeetY += 13;
    f.Pose.LookX = -0.8 + 0.8 * i;
    f.Pose.LookY = -0.6;
    f.Pose.Dismay = true;
    f.Pose.LeftFootUp = f.Pose.RightFootUp = 3;
    f.Sinking = true;
    f.ShadowScale = 0;
    frames.push_back(f);
  }
  for (const Move& m : Moves)  // 17 to 32
    for (int step = 0; step < 4; ++step) {
      HeroFrame f = Standing();
      const double part = 0.25 + 0.5 * step;  // of a cell; the jump spans two
      const double t = part / 2;
      const double arc = 18 * 4 * t * (1 - t);
      f.Pose.FeetX += m.Dx * part;
      f.Pose.FeetY += m.Dy * part;
      f.GroundX = f.Pose.FeetX;
      // The game lifts shadow and hero together; the shadow stays down.
      f.GroundY = f.Pose.FeetY + L::CodeJumpLift[step];
      f.Pose.Lift = arc;
      f.Pose.LookX = m.LookX;
      f.Pose.LookY = m.LookY;
      f.Pose.Squash = (step == 0 || step == 3) ? 1.08 : 0.94;
      f.Pose.LeftFootUp = f.Pose.RightFootUp = (step == 1 || step == 2) ? 3 : 1;
      f.ShadowScale = 1 - arc / 45;
      frames.push_back(f);
    }
  HeroFrame tumble = Standing();  // 33
  tumble.Pose.Dismay = true;
  tumble.Pose.LookY = -1;
  tumble.Pose.Squash = 1.1;
  tumble.Pose.LeftFootUp = 5;
  tumble.Pose.RightFootUp = 2;
  tumble.ShadowScale = 0;
  frames.push_back(tumble);
  return frames;
}

Surface DrawHeroFrame(const HeroFrame& f) {
  Surface frame(L::HeroWidth, L::HeroHeight);
  DrawCreature(frame, HeroLook(), f.Pose);
  const double bodyX = f.Pose.FeetX, bodyY = f.Pose.FeetY - f.Pose.Lift - 18;
  if (f.Shrink != 1) frame = kit::ScaledAbout(frame, f.Shrink, bodyX, bodyY);
  if (f.Sinking)
    for (int y = L::HeroFeetY + 3; y < frame.Height; ++y)
      for (int x = 0; x < frame.Width; ++x) frame.Row(y)[x] = 0;
  // Sparkles spread out as the hero shrinks away.
  const double spread = 26 * (1.2 - f.Shrink);
  for (int i = 0; i < f.Sparkles; ++i) {
    const double a = i * 2.399 + 0.6;
    const int sx = static_cast<int>(bodyX + std::cos(a) * spread * (0.6 + 0.2 * (i % 3)));
    const int sy = static_cast<int>(bodyY + std::sin(a) * spread * 0.8 * (0.6 + 0.2 * (i % 3)));
    kit::Twinkle(frame, sx, sy, 2 + (i % 2) * 2, 31, 158);
  }
  return frame;
}

}  // namespace

SheetArt DrawHeroSheet() {
  std::vector<Surface> frames;
  for (const HeroFrame& f : HeroFrames()) frames.push_back(DrawHeroFrame(f));
  return kit::MakeSheet("cbw.cnz", frames, L::HeroOffsetX, L::HeroOffsetY);
}

SheetArt DrawShadowSheet() {
  std::vector<Surface> frames;
  for (const HeroFrame& f : HeroFrames()) {
    Surface frame(L::ShadowWidth, L::ShadowHeight);
    if (f.ShadowScale > 0)
      kit::FillEllipse(frame, f.GroundX - L::ShadowShiftX + 0.5, f.GroundY - L::ShadowShiftY - 0.5,
                       15 * f.ShadowScale, 5.5 * f.ShadowScale, 16);
    frames.push_back(frame);
  }
  return kit::MakeSheet("sh.cnz", frames, L::ShadowOffsetX, L::ShadowOffsetY);
}

}  // namespace glimdra::art
