// The nine friends waiting to be rescued (CBXXX), each a bubble creature
// of its own colour, and their small icons for the HUD (CBXXXS).
#include <vector>

#include "sprite_creature.h"
#include "sprite_layout.h"
#include "sprite_sheets.h"

namespace glimdra::art {
namespace {

namespace L = layout;

// Takes the ramp by value, so the caller's copy is untouched, and adds a last step from outside
// its run of indices.
kit::Ramp With(kit::Ramp ramp, uint8_t top) {
  ramp.push_back(top);
  return ramp;
}

// The list order fixes each friend's colour, so both sheets agree on who is who. It is built once,
// on the first call, and a number past 8 wraps round. s must not be negative.
CreatureLook FriendLook(int s) {
  static const std::vector<kit::Ramp> bodies = {
      With(kit::RampOf(50, 63), 10),                      // green
      With(kit::RampOf(83, 95), 12),                      // red
      With(kit::RampOf(146, 159), 11),                    // cyan
      With(kit::RampOf(179, 191), 13),                    // magenta
      With(kit::RampOf(211, 223), 14),                    // lemon
      With(kit::RampOf(116, 127), 9),                     // blue
      kit::RampOf(19, 31),                                // silver
      {179, 181, 183, 185, 108, 107, 106, 105, 104, 13},  // pink
      kit::RampOf(242, 254),                              // orange
  };
  CreatureLook look;
  look.Body = bodies[static_cast<size_t>(s) % bodies.size()];
  // Feet use the first two thirds of the body's steps, so they lack its last ones: pink's ten
  // steps give six.
  look.Feet = kit::Ramp(look.Body.begin(), look.Body.begin() + static_cast<long>(look.Body.size() * 2 / 3));
  look.RadiusX = 16;
  look.RadiusY = 14;
  look.Ears = true;
  // Red and pink swap the default blush 104 for 31; 104 is itself a step of the pink ramp.
  if (s == 1 || s == 7) look.Blush = 31;
  return look;
}

Surface FriendFrame(int s, bool blink, int width, int height, double feetX, double feetY, double scale) {
  Surface f(width, height);
  CreaturePose pose;
  pose.FeetX = feetX;
  pose.FeetY = feetY;
  pose.Scale = scale;
  pose.Blink = blink;
  pose.LookX = -0.25;
  pose.LookY = 0.2;
  DrawCreature(f, FriendLook(s), pose);
  return f;
}

}  // namespace

SheetArt DrawFriendSheet() {
  std::vector<Surface> frames;
  // Each friend takes two frames, eyes open and then blinking, so friend 3 has frames 6 and 7
  // counted from 0.
  for (int s = 0; s < 9; ++s)
    for (bool blink : {false, true})
      frames.push_back(
          FriendFrame(s, blink, L::FriendWidth, L::FriendHeight, L::FriendFeetX, L::FriendFeetY, 0.9));
  return kit::MakeSheet("CBXXX.cnz", frames, 0, 0);
}

SheetArt DrawFriendIconSheet() {
  std::vector<Surface> frames;
  // Icons have no blink, so the frame number is the friend's number. Dividing by 2.0 keeps the
  // half pixel for an odd width.
  for (int s = 0; s < 9; ++s)
    frames.push_back(FriendFrame(s, false, L::FriendIconWidth, L::FriendIconHeight, L::FriendIconWidth / 2.0,
                                 L::FriendIconHeight - 2, 0.68));
  return kit::MakeSheet("CBXXXS.cnz", frames, 0, 0);
}

}  // namespace glimdra::art
