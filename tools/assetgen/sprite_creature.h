// The round bubble creatures of the game, the hero and its friends: one
// drawing routine, with a look (colours, size, features) and a pose.
#pragma once
#include "sprite_kit.h"

namespace glimdra::art {

struct CreatureLook {
  kit::Ramp Body;
  kit::Ramp Feet;
  double RadiusX = 17, RadiusY = 15;  // body at scale 1
  bool Antenna = false;               // the hero's curl with a glowing tip
  kit::Ramp AntennaTip;
  bool Ears = false;  // two little bumps on top, the friends' mark
  uint8_t Outline = 16;
  uint8_t Blush = 104;
};

struct CreaturePose {
  double FeetX = 0, FeetY = 0;  // ground point between the feet
  double Scale = 1;
  double Squash = 1;            // body height factor
  double Lift = 0;              // body and feet above the ground point
  double LookX = 0, LookY = 0;  // -1..1, where the eyes look
  double LeftFootUp = 0, RightFootUp = 0;
  bool Blink = false;
  bool Dismay = false;  // wide eyes and an open mouth
};

// Draws the creature, outlined, onto `s` over whatever is there.
void DrawCreature(Surface& s, const CreatureLook& look, const CreaturePose& pose);

// The hero's look, shared by the sprites and the portrait.
CreatureLook HeroLook();

}  // namespace glimdra::art
