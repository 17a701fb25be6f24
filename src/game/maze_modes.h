// The action modes that run on their own for a few ticks, without keys.
#pragma once
#include <cstdint>

namespace glimdra {

// Draws the hero on its own cell with the given frame.
void DrawHeroAt(int32_t frame);

void LiftStep();
void AppearStep();
void PortalStep();
void ExitStep();
void FallStep();

}  // namespace glimdra
