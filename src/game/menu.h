// The main menu.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace glimdra {

constexpr int32_t MenuItemCount = 6;

struct TMenuLayout {
  int32_t X;
  int32_t Y;
  int32_t FontCode;
};

struct MenuUnit {
  std::array<std::string, MenuItemCount + 1> MenuTexts = {"",        "Start",     "Crack Level", "Story",
                                                          "Winners", "Sound off", "Exit"};
};
extern MenuUnit Menu;

extern const std::array<TMenuLayout, MenuItemCount + 1> MenuLayout;  // items 1..6

void ShowMenu();
void MenuTick();
// Starts a new game; `practice` when "Crack Level" was chosen.
void StartNewGame(bool practice);
// A full game (friends, score, five lives) begun on `level` instead of the
// first: the editor's test play of one level of a pack.
void StartGameOnLevel(int32_t level);

}  // namespace glimdra
