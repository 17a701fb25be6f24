// Being written: placeholder so the tree links.
#include "game/screens.h"

namespace glimdra {

void ShowStory() {}
void StoryTick() {}
void ShowWinners() {}
void WinnersTick() {}
void ShowEnterName() {}
void EnterNameTick() {}
std::string WinnerRowText(int32_t) { return {}; }

}  // namespace glimdra
