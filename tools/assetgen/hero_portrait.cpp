#include "hero_portrait.h"

#include <algorithm>

#include "sprite_creature.h"

namespace glimdra::art {

Surface DrawHeroPortrait(int32_t size) {
  Surface picture(std::max(size, 1), std::max(size, 1));
  // The hero stands about 46 units from the soles to the antenna tip and 38
  // across; fit that into the square with a small margin.
  CreaturePose pose;
  pose.Scale = picture.Width / 48.0;
  pose.FeetX = picture.Width * 0.47;
  pose.FeetY = picture.Height * 0.96;
  pose.LookX = 0.15;
  pose.LookY = 0.1;
  DrawCreature(picture, HeroLook(), pose);
  return picture;
}

}  // namespace glimdra::art
