// Being written: placeholder so the tree links.
#include "game/level_slide.h"

namespace glimdra {

SlideUnit Slide;
void BeginLevelSlide() {}
void RunLevelSlide() {}
void DieStep() {}
void LoseLife() {}

}  // namespace glimdra
