// The level slide between mazes, and the loss of a life.
#pragma once
#include <cstdint>

namespace glimdra {

struct SlideUnit {
  int32_t SlideOffset = 0;
};
extern SlideUnit Slide;

constexpr int32_t SlideDistance = 360;
constexpr int32_t SlideStep = 4;

void BeginLevelSlide();
void RunLevelSlide();
// One tick of the acDie action mode; ends in LoseLife at its sixteenth step.
void DieStep();
void LoseLife();

}  // namespace glimdra
