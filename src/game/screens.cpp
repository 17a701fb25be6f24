// The story screen, opened from the menu and left with any key.
#include "game/screens.h"

#include <array>

#include "base/key_array.h"
#include "game/game.h"
#include "game/menu.h"
#include "game/screens_common.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"

namespace glimdra {

// The doubled spaces fill the full lines to 40 characters.
const std::array<const char*, 12> StoryLines = {
    " Here  we  are  back  to  bubbles world.",
    "This  time  they  wanted  to  explore  a",
    "strange maze in the space. But something",
    "went wrong and they got lost in the maze",
    " Help  to our brave capitan john to save",
    "his friends.",
    " You can show to john the  right way  by",
    "pressing arrow buttons.To play with Your",
    "left hand use D,X,Z and C buttons.",
    " There  are  99  levels to pass and nine",
    "bubbles to save.",
    " Good Luck...",
};

// The page is composed on EFXScreen and reaches DrawTarget in one dissolve, so its building is not
// seen. The twelve lines run from y 100 to 320.
void ShowStory() {
  Game.GameState = gsStory;
  Surface& back = *Game.EFXScreen;
  DrawTextScreen("Glimdra", back);
  for (size_t k = 0; k < StoryLines.size(); ++k) {
    WriteText(GGraph.FNT6SWB, 20, 100 + 20 * static_cast<int32_t>(k), StoryLines[k], back);
  }
  Dissolve(back, *Game.DrawTarget);
  // Otherwise the key that opened the story could still count as down, and StoryTick would leave
  // at once.
  ClearKeys();
}

void StoryTick() {
  if (!AnyKeyDown()) return;
  Game.GameState = gsMenu;
  ShowMenu();
  // The key that left the story must not act in the menu as well.
  ClearKeys();
}

}  // namespace glimdra
