// Being written: placeholder so the tree links.
#include "game/menu.h"

namespace glimdra {

MenuUnit Menu;
const std::array<TMenuLayout, MenuItemCount + 1> MenuLayout = {{{0, 0, 0}, {320, 95, 1}, {320, 135, 1}, {320, 175, 2}, {320, 215, 2}, {320, 255, 4}, {320, 295, 3}}};
void ShowMenu() {}
void MenuTick() {}
void StartNewGame(bool) {}

}  // namespace glimdra
